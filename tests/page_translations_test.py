#!/usr/bin/env python3
"""The page's table of translations, made from .ts files as the build makes it.

Usage: page_translations_test.py MAKE_PAGE_TRANSLATIONS_PY
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

FRENCH = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Page</name>
    <message>
        <source>Start again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished">Pas encore</translation>
    </message>
    <message>
        <source>Closes &lt;/script&gt; safely</source>
        <translation>Ferme &lt;/script&gt; sans risque</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a file</comment>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message numerus="yes">
        <source>%n positions are marked</source>
        <translation>
            <numerusform>%n position est marquée</numerusform>
            <numerusform>%n positions sont marquées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
</context>
</TS>
"""

ENGLISH = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
</TS>
"""


class PageTranslationsTest(unittest.TestCase):
    def make(self, *extra):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, text in (("trajectoire_fr.ts", FRENCH), ("trajectoire_en.ts", ENGLISH)):
                paths.append(os.path.join(folder, name))
                with open(paths[-1], "w", encoding="utf-8") as ts:
                    ts.write(text)
            output = os.path.join(folder, "page_translations.js")
            subprocess.run([sys.executable, MAKER, output, *paths, *extra], check=True)
            with open(output, encoding="utf-8") as made:
                script = made.read()
            self.assertEqual(sorted(os.listdir(folder)), sorted(["page_translations.js", *map(os.path.basename, paths)]),
                             "no file left beside the table")
        self.assertNotIn("</", script, "the table would close the page's <script>")
        prefix = "var kPageTranslations = "
        table = script[script.index(prefix) + len(prefix):].rstrip().rstrip(";")
        return json.loads(table)

    def test_finished_translations_by_language_context_and_source(self):
        tables = self.make("--skip", "CommandLine")
        self.assertEqual(sorted(tables), ["en", "fr"], "languages named as the browser's primary tags")
        self.assertEqual(tables["en"], {})
        self.assertEqual(tables["fr"], {
            "Page\u0004Start again": "Relancer",
            "Page\u0004Closes </script> safely": "Ferme </script> sans risque",
            "Page\u0004Open\u0004a file": "Ouvrir",
            "PictureDescription\u0004%n positions are marked": ["%n position est marquée", "%n positions sont marquées"],
        })

    def test_a_context_is_left_out_only_when_told(self):
        self.assertEqual(self.make()["fr"]["CommandLine\u0004Displays this help."], "Affiche cette aide.")


if __name__ == "__main__":
    MAKER = sys.argv.pop(1)
    unittest.main()
