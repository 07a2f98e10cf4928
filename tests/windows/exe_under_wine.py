#!/usr/bin/env python3
"""The real zelk.exe under Wine, on the display in $DISPLAY, driven as a person drives it.

Real key presses and mouse clicks (xdotool) go to the program's window; the fields are read back
through the clipboard (select all, Ctrl+C), the status strip from a screenshot, the beep from
Wine's trace of the system beep call, and the link from what Wine asks the desktop to open.
Every wait is for a condition, with a limit and a message that says what was expected.

Usage: exe_under_wine.py ZELK_EXE
"""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FIELD_KEYS = {"hexadecimal": "h", "decimal": "d", "octal": "o", "binary": "b"}


class Failure(Exception):
    pass


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def wait_for(condition, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"gave up after {seconds} s waiting for {what}")


class Zelk:
    def __init__(self, exe, folder):
        self.folder = folder
        self.trace = os.path.join(folder, "wine-trace.log")
        self.opened = os.path.join(folder, "opened")
        opener = os.path.join(folder, "bin", "xdg-open")
        os.makedirs(os.path.dirname(opener))
        with open(opener, "w") as script:  # Wine hands web addresses to the desktop's opener
            script.write(f'#!/bin/sh\necho "$1" >> {self.opened}\n')
        os.chmod(opener, 0o755)
        env = dict(os.environ, PATH=os.path.dirname(opener) + ":" + os.environ["PATH"],
                   BROWSER=opener, WINEDEBUG="-all,+relay")
        wine_run = os.path.join(HERE, "wine-run.sh")
        # A session of the prefix left from another display could not show the window here;
        # trace only the system beep among all calls into Windows.
        subprocess.run(["bash", "-c", f'source {HERE}/wine-env.sh; end_wine_session; '
                        'prepare_wine_prefix; '
                        'wine reg add "HKCU\\Software\\Wine\\Debug" /v RelayInclude '
                        '/d user32.MessageBeep /f'], env=dict(env, WINEDEBUG="-all",
                        WINEPREFIX=self.prefix()), check=True, capture_output=True)
        self.process = subprocess.Popen(["bash", wine_run, exe], env=env,
                                        stdout=subprocess.DEVNULL,
                                        stderr=open(self.trace, "w"))
        self.window = wait_for(lambda: self.find_window("^Zelk$"), "the Zelk window", 60)
        run("xdotool", "windowactivate", "--sync", self.window)
        time.sleep(0.5)

    @staticmethod
    def prefix():
        return os.environ.get("ZELK_WINEPREFIX") or os.path.join(
            HERE, "..", "..", "build", "windows", "wineprefix")

    @staticmethod
    def find_window(name):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], capture_output=True, text=True)
        windows = done.stdout.split()
        return windows[-1] if windows else None

    def keys(self, *keys):
        for key in keys:
            run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.08)

    def type(self, text):
        run("xdotool", "type", "--delay", "80", text)

    def beeps(self):
        with open(self.trace, errors="replace") as trace:
            return sum("Call user32.MessageBeep" in line for line in trace)

    def clipboard(self):
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True)
        return done.stdout if done.returncode == 0 else None

    def read(self, field):
        """A field's text, copied to the clipboard as a user would copy it."""
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="<nothing>", text=True,
                       check=True)
        self.keys(f"alt+{FIELD_KEYS[field]}", "ctrl+a", "ctrl+c")
        return wait_for(lambda: (text := self.clipboard()) != "<nothing>" and text,
                        f"the {field} field's text on the clipboard", 10)

    def fields(self):
        return {field: self.read(field) for field in FIELD_KEYS}

    def enter(self, field, text):
        self.keys(f"alt+{FIELD_KEYS[field]}", "ctrl+a")
        self.type(text)

    def strip_has_text(self):
        """Whether the status strip along the window's bottom shows anything."""
        shot = os.path.join(self.folder, "window.png")
        run("import", "-window", self.window, shot)
        height = int(run("identify", "-format", "%h", shot))
        # The strip's inner rows, clear of its sunken edge; text draws darker than its face.
        dark = run("convert", shot, "-crop", f"300x11+4+{height - 14}", "-colorspace", "Gray",
                   "-threshold", "50%", "-negate", "-format", "%[fx:mean]", "info:")
        return float(dark) > 0.01

    def click(self, x, y):
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")


def main():
    exe = os.path.abspath(sys.argv[1])
    failures = []

    def check(what, actual, expected):
        status = "ok" if actual == expected else "FAILED"
        print(f"{status}: {what}: {actual!r}" + ("" if actual == expected else f", expected {expected!r}"))
        if actual != expected:
            failures.append(what)

    openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    folder = tempfile.mkdtemp(prefix="zelk-wine-")
    zelk = None
    try:
        zelk = Zelk(exe, folder)
        check("the fields at start", zelk.fields(),
              {"hexadecimal": "0", "decimal": "0", "octal": "0", "binary": "0"})
        for field, text, expected in [
                ("decimal", "255", {"hexadecimal": "FF", "octal": "377", "binary": "11111111"}),
                ("hexadecimal", "7fffffff", {"decimal": "2147483647", "octal": "17777777777",
                                             "binary": "1" * 31}),
                ("octal", "17", {"hexadecimal": "F", "decimal": "15", "binary": "1111"}),
                ("binary", "101", {"hexadecimal": "5", "decimal": "5", "octal": "5"})]:
            zelk.enter(field, text)
            seen = zelk.fields()
            check(f"typing {text} into the {field} field", {k: seen[k] for k in expected}, expected)
        check("the strip before an overflow", zelk.strip_has_text(), False)

        zelk.enter("decimal", "3000000000")
        check("the overflow line after 3000000000", wait_for(zelk.strip_has_text,
              "the overflow line in the status strip", 10), True)
        beeps = zelk.beeps()
        zelk.type("5")
        wait_for(lambda: zelk.beeps() > beeps, "the system beep for a key typed while locked", 10)
        check("the fields after a key typed while locked", zelk.fields(),
              {"hexadecimal": "0", "decimal": "0", "octal": "0", "binary": "0"})
        check("the overflow line after the reset", zelk.strip_has_text(), True)
        zelk.click(284, 34)  # CE, below the menu bar
        check("the strip after CE", wait_for(lambda: not zelk.strip_has_text(),
              "CE to clear the status strip", 10), True)
        zelk.enter("binary", "1" + "0" * 32)
        wait_for(zelk.strip_has_text, "the overflow line again", 10)
        zelk.keys("Escape")
        check("the strip after Escape", wait_for(lambda: not zelk.strip_has_text(),
              "Escape to clear the status strip", 10), True)
        zelk.enter("decimal", "42")
        check("typing after Escape", zelk.read("hexadecimal"), "2A")

        zelk.keys("alt+m", "a")
        about = wait_for(lambda: zelk.find_window("^About Zelk$"), "the About window", 20)
        time.sleep(0.5)
        shot = os.path.join(folder, "about.png")
        run("import", "-window", about, shot)
        run("convert", shot, "-resize", "400%", "-colorspace", "Gray", shot)
        text = run("tesseract", shot, "-", "--psm", "11")
        check("the About window's version", "1.01" in text and "Current Version" in text, True)
        zelk.keys("Tab", "Tab", "Return")  # banner, notice, the link
        wait_for(lambda: os.path.exists(zelk.opened), "the link to ask for the maker's site", 20)
        with open(zelk.opened) as asked:
            check("what the link asks to open", asked.read().split(), ["https://calvenor.example/"])
        # Wine's hand-over to the desktop may take the focus; a user clicks back into About.
        run("xdotool", "windowactivate", "--sync", about)
        zelk.keys("Tab", "Return")  # from the link to OK
        wait_for(lambda: not zelk.find_window("^About Zelk$"), "OK to close the About window", 20)

        zelk.keys("alt+m", "x")
        wait_for(lambda: zelk.process.poll() is not None, "Exit to end the program", 20)
        check("windows left after Exit", zelk.find_window("Zelk"), None)
    except Failure as failure:
        failures.append(str(failure))
        print(f"FAILED: {failure}")
    finally:
        if zelk and zelk.process.poll() is None:
            zelk.process.kill()
        subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=Zelk.prefix()),
                       capture_output=True)
        openbox.terminate()
    if failures:
        print(f"zelk.exe under Wine: {len(failures)} failed: " + "; ".join(failures))
        return 1
    print("zelk.exe under Wine did everything a user asked of it.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
