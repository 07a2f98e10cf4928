#!/usr/bin/python3
"""The program as built and as a user starts it, on an X display of its own (Xvfb, from
tests/support/desktop_session.py): its window comes up; digits typed into a field convert into
the other three, as a screen reader reads them (AT-SPI), without a bell; a value beyond the range
locks the converter and the status line says so; a key typed while locked rings the X bell, as
an X client of the display hears it; Exit from its menu ends the program with status 0.

Usage: program_runs.py ZELK
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "support"))
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "translations"))
from desktop_session import TimedOut, XvfbSession, wait_for  # noqa: E402
from ts_file import Translation  # noqa: E402

TR = Translation("en")
HEXADECIMAL, DECIMAL, OCTAL, BINARY = FIELDS = [
    TR(name) for name in ("Hexadecimal", "Decimal", "Octadecimal", "Binary")]
OVERFLOW = TR("OVERFLOW - Press CE to continue")


def main():
    zelk_path = os.path.abspath(sys.argv[1])
    failures = []

    def check(what, ok, detail):
        print(f"{'ok  ' if ok else 'FAIL'} {what}: {detail}", flush=True)
        if not ok:
            failures.append(what)

    with XvfbSession(accessibility=True, window_manager=False) as session:
        bells = session.listen_for_bells()
        zelk = session.start_program("zelk", [zelk_path], LANGUAGE="en")
        session.activate(session.wait_for_window(zelk, "the Zelk window"))
        keys = session.keys

        def reads(what, **expected):
            """Waits for the fields and status line (by name) to read as given; returns what
            they read, also when they never do (then the check that follows fails)."""
            seen = {}

            def read():
                tree = session.accessible(zelk.pid)
                seen.clear()
                seen.update({node.name: node.text for node in tree if node.role == "text"})
                seen["status"] = next((node.description for node in tree
                                       if node.name == TR("Status", "zelk::StatusStrip")), None)
                return all(seen.get(name) == text for name, text in expected.items())

            try:
                wait_for(what, read, 15, alive=zelk)
            except TimedOut as timeout:
                print(timeout)
            return seen

        keys.chord("alt", TR.access_key("&Decimal:"))
        keys.chord("ctrl", "a")
        keys.type("255")
        converted = {HEXADECIMAL: "FF", DECIMAL: "255", OCTAL: "377", BINARY: "11111111",
                     "status": ""}
        seen = reads("255 typed into Decimal to convert", **converted)
        check("255 typed into Decimal converts into the other fields", seen == converted,
              f"read {seen}")
        check("digits a field takes ring no bell", bells() == 0, f"{bells()} X bells")

        keys.chord("ctrl", "a")
        keys.type("3000000000")
        seen = reads("the overflow line", status=OVERFLOW)
        check("3000000000 locks the converter and shows the overflow line",
              seen.get("status") == OVERFLOW, f"status line {seen.get('status')!r}")

        before = bells()
        keys.type("5")
        try:
            wait_for("an X bell for the key typed while locked", lambda: bells() > before, 10)
        except TimedOut as timeout:
            print(timeout)
        locked = {name: "0" for name in FIELDS}
        locked["status"] = OVERFLOW
        seen = reads("the key typed while locked to reset the fields", **locked)
        check("a key typed while locked rings the X bell once, and the fields reset to 0",
              bells() == before + 1 and seen == locked, f"{bells() - before} X bells; read {seen}")

        keys.chord("alt", TR.access_key("&Menu"), TR.access_key("E&xit Zelk"))
        try:
            wait_for("Exit to end the program", lambda: zelk.poll() is not None, 10)
        except TimedOut as timeout:
            print(timeout)
        check("Exit from the menu ends Zelk with status 0", zelk.poll() == 0,
              f"status {zelk.poll()}")
    if failures:
        print(f"program_runs: {len(failures)} failed: " + "; ".join(failures))
        return 1
    print("Zelk came up, converted what was typed, locked, rang the X bell for a key while "
          "locked, and ended with status 0 on Exit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
