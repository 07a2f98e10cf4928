#!/usr/bin/env python3
"""Writes the Windows installer's licence page in one language, from the program's own
translation of the notice and the copyright line: the version, the copyright, the notice. The
English of both comes from the build, which shows them in the About window too; the copyright
line's is translated with %1 for the year and %2 for the maker.

Usage: licence.py TS_FILE VERSION_TEXT OUT NOTICE COPYRIGHT YEAR MAKER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                os.pardir, "translations"))
from ts_file import messages  # noqa: E402


def main():
    ts_file, version, out, notice, copyright_line, year, maker = sys.argv[1:8]
    translated = {message.source: message.translation for message in messages(ts_file)}
    missing = [text for text in (notice, copyright_line) if not translated.get(text)]
    if missing:
        sys.exit(f"{ts_file}: no translation of {missing}")
    # UTF-8 with its byte order mark, as NSIS reads Unicode licence texts; Windows line ends.
    with open(out, "w", encoding="utf-8-sig", newline="\r\n") as licence:
        copyright_text = translated[copyright_line].replace("%1", year).replace("%2", maker)
        licence.write(f"Zelk {version}\n{copyright_text}\n\n{translated[notice]}\n")


if __name__ == "__main__":
    main()
