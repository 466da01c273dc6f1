#!/usr/bin/env python3
"""Turns the translation files (translations/*.ts) into the table the page reads.

The build runs this whenever a .ts file changes, so that the page says what the
desktop says, from the same files. The table is JavaScript, read before the
program starts, so that even a browser that cannot start it is told why in its
reader's language: kPageTranslations[language]["context\\u0004source"] is the
translation, or the list of its plural forms. Texts left unfinished are left
out: the page then says the English source, as the desktop does.

Usage: make_page_translations.py OUTPUT TS_FILE... [--skip CONTEXT]...
"""
import argparse
import json
import os
import sys
import xml.etree.ElementTree as ElementTree

KEY_SEPARATOR = "\u0004"


def read_translations(path, skipped):
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    if not language:
        raise ValueError(f"{path} names no language")
    table = {}
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        if name in skipped:
            continue
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            key = name + KEY_SEPARATOR + source
            comment = message.findtext("comment")
            if comment:
                key += KEY_SEPARATOR + comment
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if any(forms):
                    table[key] = forms
            elif translation.text:
                table[key] = translation.text
    return language.split("_")[0].lower(), table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("ts_files", nargs="+")
    parser.add_argument("--skip", action="append", default=[], help="a context the page never says")
    arguments = parser.parse_args()
    tables = {}
    for path in sorted(arguments.ts_files):
        language, table = read_translations(path, set(arguments.skip))
        tables[language] = table
    text = json.dumps(tables, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    # The table lands inside the page's <script>: nothing in it may close that element.
    text = text.replace("</", "<\\/")
    contents = ("// Made by the build from translations/*.ts (src/web/words/make_page_translations.py):"
                " edit those files, not this one.\n"
                f"var kPageTranslations = {text};\n")
    # All or nothing: a build stopped halfway leaves the earlier table.
    temporary = arguments.output + ".part"
    with open(temporary, "w", encoding="utf-8") as output:
        output.write(contents)
    os.replace(temporary, arguments.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
