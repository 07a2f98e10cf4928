#!/usr/bin/env python3
"""Every translation file is complete and current.

- lrelease finds nothing unfinished, and nothing obsolete or vanished is kept;
- every message has a translation that is not empty, and one that reads the same as the English
  only where its translator said so, with a comment that starts "Same as English";
- the placeholders (%1, %2) of the English are all in the translation;
- lupdate run over the sources finds nothing to add or change.

Usage: ts_complete.py LUPDATE LRELEASE INCLUDE_DIR TS_FILE... -- SOURCE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                os.pardir, "translations"))
from ts_file import messages  # noqa: E402


def problems_in(ts_file):
    found = []
    for message in messages(ts_file):
        source, text = message.source, message.translation
        where = f"{message.context} \"{source[:60]}\""
        if message.kind:
            found.append(f"{where}: {message.kind}")
        elif not text.strip():
            found.append(f"{where}: the translation is empty")
        elif text == source and not message.comment.startswith("Same as English"):
            found.append(f"{where}: the same as the English, with no comment saying so")
        for placeholder in set(re.findall(r"%\d", source)) - set(re.findall(r"%\d", text)):
            found.append(f"{where}: {placeholder} is missing")
    return found


def main():
    lupdate, lrelease, include = sys.argv[1:4]
    separator = sys.argv.index("--")
    ts_files, sources = sys.argv[4:separator], sys.argv[separator + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for ts_file in ts_files:
            name = os.path.basename(ts_file)
            for problem in problems_in(ts_file):
                print(f"{name}: {problem}")
                failed = True
            report = subprocess.run([lrelease, ts_file, "-qm", os.path.join(work, "out.qm")],
                                    capture_output=True, text=True, check=True).stdout
            if " 0 unfinished" not in report:
                print(f"{name}: {report.strip()}")
                failed = True
            copy = os.path.join(work, name)
            shutil.copyfile(ts_file, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-I", include, *sources, "-ts", copy], check=True)
            with open(ts_file, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                if a.read() != b.read():
                    print(f"{name}: out of date with the sources; run: "
                          "cmake --build --preset dev --target update_translations")
                    subprocess.run(["diff", "-u", ts_file, copy])
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
