#!/usr/bin/env python3
"""The real zelk.exe under Wine, on the display in $DISPLAY, driven as a person drives it.

Real key presses and mouse clicks (xdotool) go to the program's window; the fields are read back
through the clipboard (select all, Ctrl+C), the status strip and the About window's version by
OCR of a screenshot, the beep from Wine's trace of the system beep call, and the link from what
Wine asks the desktop to open. Then Zelk starts again in German and shows its German captions
and overflow line, as its translation has them; and in Hebrew, where the window is mirrored.
Every wait is for a condition, with a limit and a message that says what was expected.

Usage: exe_under_wine.py ZELK_EXE VERSION_TEXT [SCREENSHOT_FOLDER]
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "translations"))
sys.path.insert(0, os.path.join(HERE, os.pardir, "support"))
from ts_file import Translation  # noqa: E402
from waiting import TimedOut, wait_for  # noqa: E402
FIELD_KEYS = {"hexadecimal": "h", "decimal": "d", "octal": "o", "binary": "b"}


def likeness(read, expected):
    """How alike a line read by OCR is to the line expected, from 0 to 1. At 8 points OCR takes
    an f for a t now and then, and any dash for a hyphen; a wrong or untranslated line differs
    in many more places."""
    def plain(text):
        return re.sub("[\u2013\u2014]", "-", text)
    return difflib.SequenceMatcher(None, plain(read), plain(expected)).ratio()


def reads_as(lines, expected, at_least=0.9):
    """Whether OCR read each expected line, and no other, near enough: a short caption may lose
    an umlaut ("Binar:" for "Binär:", 0.83) but not turn English ("Binary:", 0.77)."""
    return len(lines) == len(expected) and all(
        likeness(read, line) >= at_least for read, line in zip(lines, expected))


def ensure_locale(name):
    """Wine takes the user's language and its code page from the locale: it must exist."""
    have = run("locale", "-a").split()
    if name.lower().replace("utf-8", "utf8") in [entry.lower() for entry in have]:
        return
    language, _, charset = name.partition(".")
    done = subprocess.run(["localedef", "-i", language, "-c", "-f", charset, name],
                          capture_output=True, text=True)
    if done.returncode not in (0, 1):  # 1: made, with warnings
        raise Failure(f"could not make the locale {name}: {done.stderr.strip()}")


class Failure(Exception):
    pass


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


class Zelk:
    def __init__(self, exe, folder, language="C"):
        self.folder = folder
        self.trace = os.path.join(folder, "wine-trace.log")
        self.opened = os.path.join(folder, "opened")
        opener = os.path.join(folder, "bin", "xdg-open")
        os.makedirs(os.path.dirname(opener), exist_ok=True)
        with open(opener, "w") as script:  # Wine hands web addresses to the desktop's opener
            script.write(f'#!/bin/sh\necho "$1" >> {self.opened}\n')
        os.chmod(opener, 0o755)
        # Wine takes the user's language from the locale. Qt draws through GDI: Wine's
        # DirectWrite neither hints nor smooths small text, as Windows' does for Qt (in GDI's
        # measure), and leaves letters OCR cannot tell apart.
        env = dict(os.environ, PATH=os.path.dirname(opener) + ":" + os.environ["PATH"],
                   BROWSER=opener, WINEDEBUG="-all,+relay", LANG=language, LC_ALL=language,
                   QT_QPA_PLATFORM="windows:fontengine=gdi")
        wine_run = os.path.join(HERE, "wine-run.sh")
        # A session of the prefix left from another display could not show the window here;
        # trace only the system beep among all calls into Windows.
        subprocess.run(["bash", "-c", f'source {HERE}/wine-env.sh; end_wine_session; '
                        'prepare_wine_prefix; '
                        'wine reg add "HKCU\\Software\\Wine\\Debug" /v RelayInclude '
                        '/d user32.MessageBeep /f'],
                       env=dict(env, WINEDEBUG="-all", WINEPREFIX=self.prefix()),
                       check=True, capture_output=True)
        self.process = subprocess.Popen(["bash", wine_run, exe], env=env,
                                        stdout=subprocess.DEVNULL,
                                        stderr=open(self.trace, "w"))
        self.window = wait_for("the Zelk window", lambda: self.find_window("^Zelk$"), 60)
        run("xdotool", "windowactivate", "--sync", self.window)
        time.sleep(0.5)

    @staticmethod
    def prefix():
        return os.environ.get("ZELK_WINEPREFIX") or os.path.join(
            HERE, "..", "..", "build", "windows", "wineprefix")

    @staticmethod
    def find_window(name):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                              capture_output=True, text=True)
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
        return wait_for(f"the {field} field's text on the clipboard",
                        lambda: (text := self.clipboard()) != "<nothing>" and text, 10)

    def fields(self):
        return {field: self.read(field) for field in FIELD_KEYS}

    def enter(self, field, text):
        self.keys(f"alt+{FIELD_KEYS[field]}", "ctrl+a")
        self.type(text)

    def ocr_lines(self, window, crop=None, psm="6", language="eng"):
        """The lines of a window, or of a part of it (WxH+X+Y), read by OCR from a screenshot."""
        shot = os.path.join(self.folder, "ocr.png")
        run("import", "-window", window, shot)
        if crop:
            run("convert", shot, "-crop", crop, "+repage", shot)
        run("convert", shot, "-resize", "400%", "-colorspace", "Gray", shot)
        lines = run("tesseract", shot, "-", "--psm", psm, "-l", language).splitlines()
        return [" ".join(line.split()) for line in lines if line.strip()]

    def ocr(self, window, crop=None, psm="6", language="eng"):
        return " ".join(self.ocr_lines(window, crop, psm, language))

    def strip_text(self, language="eng"):
        """What the status strip along the window's bottom shows, clear of its sunken edge."""
        shot = os.path.join(self.folder, "window.png")
        run("import", "-window", self.window, shot)
        height = int(run("identify", "-format", "%h", shot))
        return self.ocr(self.window, f"306x15+3+{height - 16}", psm="7", language=language)

    def ce_side(self):
        """Where below the menu bar the CE button is read: "left", "right", or what was read
        at both ends when CE was found at neither or at both."""
        width = int(run("xdotool", "getwindowgeometry", "--shell", self.window)
                    .split("WIDTH=")[1].split()[0])
        left = self.ocr(self.window, "52x30+4+24", psm="7")
        right = self.ocr(self.window, f"52x30+{width - 56}+24", psm="7")
        if (left == "CE") != (right == "CE"):
            return "left" if left == "CE" else "right"
        return f"left {left!r}, right {right!r}"

    def strip_shows(self, line):
        return self.strip_text() == line

    def strip_empty(self):
        return self.strip_text() == ""

    def click(self, x, y):
        run("xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1")


OVERFLOW = "OVERFLOW - Press CE to continue"


def main():
    exe = os.path.abspath(sys.argv[1])
    version_text = sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    failures = []

    def check(what, actual, expected):
        status = "ok" if actual == expected else "FAILED"
        wanted = "" if actual == expected else f", expected {expected!r}"
        print(f"{status}: {what}: {actual!r}{wanted}")
        if actual != expected:
            failures.append(what)

    def wait_until(what, condition, reading, seconds=10):
        """Waits for the condition; on failure says what was read last."""
        wait_for(what, condition, seconds, tell=lambda: f"read: {reading()!r}")

    openbox = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    folder = tempfile.mkdtemp(prefix="zelk-wine-")
    zelk = None
    try:
        zelk = Zelk(exe, folder)
        check("the fields at start", zelk.fields(),
              {"hexadecimal": "0", "decimal": "0", "octal": "0", "binary": "0"})
        beeps = zelk.beeps()
        for field, text, expected in [
                ("decimal", "255", {"hexadecimal": "FF", "octal": "377", "binary": "11111111"}),
                ("hexadecimal", "7fffffff", {"decimal": "2147483647", "octal": "17777777777",
                                             "binary": "1" * 31}),
                ("octal", "17", {"hexadecimal": "F", "decimal": "15", "binary": "1111"}),
                ("binary", "101", {"hexadecimal": "5", "decimal": "5", "octal": "5"})]:
            zelk.enter(field, text)
            seen = zelk.fields()
            check(f"typing {text} into the {field} field", {k: seen[k] for k in expected}, expected)
        check("beeps while typing digits each field takes", zelk.beeps() - beeps, 0)
        check("the strip before an overflow", zelk.strip_text(), "")

        zelk.enter("decimal", "3000000000")
        wait_until("the overflow line in the status strip", lambda: zelk.strip_shows(OVERFLOW),
                   zelk.strip_text)
        check("the overflow line after 3000000000", zelk.strip_text(), OVERFLOW)
        beeps = zelk.beeps()
        zelk.type("5")
        wait_for("the system beep for a key typed while locked",
                 lambda: zelk.beeps() > beeps, 10)
        check("the fields after a key typed while locked", zelk.fields(),
              {"hexadecimal": "0", "decimal": "0", "octal": "0", "binary": "0"})
        check("the overflow line after the reset", zelk.strip_text(), OVERFLOW)
        zelk.click(284, 34)  # CE, below the menu bar
        wait_until("CE to clear the status strip", zelk.strip_empty, zelk.strip_text)
        zelk.enter("binary", "1" + "0" * 32)
        wait_until("the overflow line again", lambda: zelk.strip_shows(OVERFLOW), zelk.strip_text)
        zelk.keys("Escape")
        wait_until("Escape to clear the status strip", zelk.strip_empty, zelk.strip_text)
        zelk.enter("decimal", "42")
        check("typing after Escape", zelk.read("hexadecimal"), "2A")

        zelk.keys("alt+m", "a")
        about = wait_for("the About window", lambda: zelk.find_window("^About Zelk$"), 20)
        # The version's line, right of the notice, a little above the link's: its caption and
        # the version beside it (OCR may take a stroke of the V for a stray character).
        version = re.compile(r"Current\W+\S{0,2}ersion\W+" + re.escape(version_text) + r"$")

        def version_line():
            shot = os.path.join(folder, "about.png")
            run("import", "-window", about, shot)
            height = int(run("identify", "-format", "%h", shot))
            return zelk.ocr(about, f"200x40+152+{height - 135}")
        wait_until("the About window's version line", lambda: version.search(version_line()),
                   version_line)
        zelk.keys("Tab", "Tab", "Return")  # banner, notice, the link
        wait_for("the link to ask for the maker's site", lambda: os.path.exists(zelk.opened), 20)
        with open(zelk.opened) as asked:
            check("what the link asks to open", asked.read().split(), ["https://calvenor.example/"])
        # Wine's hand-over to the desktop may take the focus; a user clicks back into About.
        run("xdotool", "windowactivate", "--sync", about)
        zelk.keys("Tab", "Return")  # from the link to OK
        wait_for("OK to close the About window", lambda: not zelk.find_window("^About Zelk$"), 20)

        zelk.keys("alt+m", "x")
        wait_for("Exit to end the program", lambda: zelk.process.poll() is not None, 20)
        check("zelk.exe's exit status after Exit", zelk.process.returncode, 0)
        check("windows left after Exit", zelk.find_window("Zelk"), None)

        # In German: the captions and the overflow line, line by line as the translation has
        # them.
        german = Translation("de").by_source
        ensure_locale("de_DE.UTF-8")
        zelk = Zelk(exe, folder, "de_DE.UTF-8")
        if shots:
            run("import", "-window", zelk.window, os.path.join(shots, "zelk-de.png"))
        captions = zelk.ocr_lines(zelk.window, "80x100+0+20", language="deu")
        expected = [german(english).replace("&", "") for english in
                    ("&Hexadecimal:", "&Decimal:", "&Octadecimal:", "&Binary:")]
        english = [line.replace("&", "") for line in
                   ("&Hexadecimal:", "&Decimal:", "&Octadecimal:", "&Binary:")]
        print(f"German captions read: {captions!r}, expected {expected!r}")
        check("German captions", reads_as(captions, expected, 0.8), True)
        # Each line read nearer its German text than its English one: an untranslated window
        # fails even where OCR reads loosely.
        check("German captions nearer German than English",
              [likeness(read, de) > likeness(read, en)
               for read, de, en in zip(captions, expected, english)], [True] * 4)
        check("CE in German", zelk.ce_side(), "right")
        zelk.enter("decimal", "3000000000")
        overflow = german("OVERFLOW - Press CE to continue")
        wait_until("the German overflow line",
                   lambda: reads_as([zelk.strip_text("deu")], [overflow]),
                   lambda: zelk.strip_text("deu"))
        if shots:
            run("import", "-window", zelk.window, os.path.join(shots, "zelk-de-overflow.png"))
        zelk.keys("alt+F4")
        wait_for("the German window to close", lambda: zelk.process.poll() is not None, 20)
        check("zelk.exe's exit status after closing", zelk.process.returncode, 0)

        # In Hebrew the window is mirrored, CE on the left, and the numbers are as ever.
        ensure_locale("he_IL.UTF-8")
        zelk = Zelk(exe, folder, "he_IL.UTF-8")
        check("CE in Hebrew", zelk.ce_side(), "left")
        zelk.enter("decimal", "255")
        check("typing 255 in Hebrew", zelk.read("hexadecimal"), "FF")
        if shots:
            run("import", "-window", zelk.window, os.path.join(shots, "zelk-he.png"))
            zelk.keys("alt+m", "a")
            wait_for("the About window", lambda: zelk.find_window("Zelk.+|.+Zelk"), 20)
            time.sleep(1)
            run("import", "-window", "root", os.path.join(shots, "zelk-he-about.png"))
            zelk.keys("Return")
        zelk.keys("alt+F4")
        wait_for("the Hebrew window to close", lambda: zelk.process.poll() is not None, 20)
    except (Failure, TimedOut) as failure:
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
