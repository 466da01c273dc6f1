#!/usr/bin/env python3
"""Packs the page: the program's WebAssembly, which the linker embeds as
base64, is gzipped into a block of its own that unpacked_program.js unpacks
with the browser's DecompressionStream. The page shrinks to about a third,
and stays one file that opens from disk.

Usage: pack_page.py LINKED.html PAGE.html
"""
import base64
import gzip
import os
import re
import sys
import tempfile

PROGRAM = re.compile(r"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)")
MARK = "<!-- the packed program -->"


def main(linked_path, page_path):
    with open(linked_path, encoding="utf-8") as linked:
        page = linked.read()
    programs = PROGRAM.findall(page)
    if len(programs) != 1 or page.count(MARK) != 1:
        sys.exit(f"{linked_path}: expected one embedded program and one '{MARK}'")
    wasm = base64.b64decode(programs[0])
    # mtime=0: the same program packs to the same bytes.
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
    page = PROGRAM.sub("data:application/octet-stream;base64,", page)
    page = page.replace(MARK, f'<script id="packedProgram" type="application/gzip">{packed}</script>')
    # All or nothing: a failed build leaves the earlier page as it was.
    folder = os.path.dirname(os.path.abspath(page_path))
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False) as out:
        out.write(page)
    os.chmod(out.name, 0o644)
    os.replace(out.name, page_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
