#!/usr/bin/env python3
"""Writes the Windows installer's licence page in one language, from the program's own
translation of the notice and the copyright line: the version, the copyright, the notice.

Usage: licence.py TS_FILE VERSION_TEXT OUT
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                os.pardir, "translations"))
from ts_file import messages  # noqa: E402

NOTICE = ("Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty "
          "of any kind: check the numbers that matter to you.")
COPYRIGHT = "Copyright \u00a9 2026 Calvenor. All rights reserved."


def main():
    ts_file, version, out = sys.argv[1:4]
    translated = {message.source: message.translation for message in messages(ts_file)}
    missing = [text for text in (NOTICE, COPYRIGHT) if not translated.get(text)]
    if missing:
        sys.exit(f"{ts_file}: no translation of {missing}")
    # UTF-8 with its byte order mark, as NSIS reads Unicode licence texts; Windows line ends.
    with open(out, "w", encoding="utf-8-sig", newline="\r\n") as licence:
        licence.write(f"Zelk {version}\n{translated[COPYRIGHT]}\n\n{translated[NOTICE]}\n")


if __name__ == "__main__":
    main()
