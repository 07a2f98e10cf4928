#!/usr/bin/python3
"""What a blind user hears: the real program under Debian's screen reader, Orca.

Starts a private desktop (Xvfb, a session bus, openbox, the accessibility bus), Orca with its
speech recorded from its debug log, and Zelk on it; drives the program with real key events
(xdotool) and checks what Orca says after each step.

Usage: screenreader.py ZELK_BINARY VERSION_TEXT [--verbose]
(VERSION_TEXT: the version as the About window shows it; the build passes it.)

What Zelk should say in each language is read from its translation files (translations/), so the
test listens for the words the program shows.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                            "translations")

ORCA_WRAPPER = r'''
import runpy, sys
import orca.debug as debug
printed = debug.println
def println(*args, **kwargs):
    printed(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = println
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
'''

# One line of Orca's log for each utterance: SPEECH OUTPUT: 'text'{voice settings}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{[^{}]*\})?\s*$", re.MULTILINE)


class Desktop:
    """A headless desktop with Orca listening, torn down on exit."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="zelk-orca-")
        os.chmod(self.folder, 0o700)
        self.processes = []
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORMTHEME"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = self.folder
        self.env["HOME"] = self.folder
        self.log = os.path.join(self.folder, "orca.log")

    def start(self, *command, **options):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True, **options)
        self.processes.append(process)
        return process

    def wait_for(self, condition, what, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.1)
        said = " | ".join(self.utterances()[-10:]) if hasattr(self, "log") else ""
        raise AssertionError(f"gave up after {seconds} s waiting for {what}; Orca said: {said}")

    def __enter__(self):
        display = self.free_display()
        self.start("Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp")
        self.env["DISPLAY"] = display
        self.wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"), "Xvfb")

        bus = f"unix:path={self.folder}/bus"
        self.start("dbus-daemon", "--session", "--nofork", "--address=" + bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus
        self.wait_for(lambda: os.path.exists(f"{self.folder}/bus"), "the session bus")
        self.start("openbox", "--sm-disable")
        self.start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        self.wait_for(self.accessibility_bus, "the accessibility bus")
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                        "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                        "org.a11y.Status", "IsEnabled", "<true>"],
                       env=self.env, check=True, capture_output=True)
        self.start("/usr/libexec/at-spi2-registryd")

        prefs = os.path.join(self.folder, "orca-prefs")
        os.mkdir(prefs)
        self.env["SPEECHD_CMD"] = "/bin/false"  # no second speech server of Orca's own
        self.start("/usr/bin/python3", "-c", ORCA_WRAPPER, "--debug-file", self.log, "-u", prefs)
        self.wait_for(lambda: "Screen reader on" in " ".join(self.utterances()),
                      'Orca saying "Screen reader on."', 60)
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
        shutil.rmtree(self.folder, ignore_errors=True)

    @staticmethod
    def free_display():
        number = 70
        while (os.path.exists(f"/tmp/.X11-unix/X{number}")
               or os.path.exists(f"/tmp/.X{number}-lock")):
            number += 1
        return f":{number}"

    def accessibility_bus(self):
        done = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                               "--object-path", "/org/a11y/bus", "--method",
                               "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True,
                              text=True)
        found = re.search(r"'(.*)'", done.stdout)
        if done.returncode != 0 or not found:
            return False
        self.env["AT_SPI_BUS_ADDRESS"] = found.group(1)
        return True

    def utterances(self):
        try:
            with open(self.log, errors="replace") as log:
                return SPOKEN.findall(log.read())
        except FileNotFoundError:
            return []

    def settle(self, quiet=2.0, seconds=20):
        """Waits until Orca has said nothing new for `quiet` seconds; False if it still spoke
        after `seconds`."""
        deadline = time.monotonic() + seconds
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return True
            time.sleep(0.1)
        return False

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def press(self, key, modifier=None):
        """A key, or a chord held as a person holds it."""
        if modifier:
            self.xdotool("keydown", modifier)
            time.sleep(0.15)
            self.xdotool("key", key)
            time.sleep(0.15)
            self.xdotool("keyup", modifier)
        else:
            self.xdotool("key", key)


class Listener:
    """Runs steps against the desktop and records what Orca said after each."""

    def __init__(self, desktop, verbose):
        self.desktop = desktop
        self.verbose = verbose
        self.failures = []

    def settle(self, after, quiet=2.0, seconds=20):
        """Waits for Orca to fall quiet; a failure, naming what came before, if it never does:
        what it says after that would be read as the next step's."""
        if not self.desktop.settle(quiet, seconds):
            self.failures.append(f"Orca never fell quiet within {seconds} s after {after}")

    def step(self, name, action, expected=(), unexpected=()):
        before = len(self.desktop.utterances())
        action()
        self.settle(name)
        said = self.desktop.utterances()[before:]
        heard = " | ".join(said)
        print(f"{name}: {heard}")
        for phrase in expected:
            if not any(phrase in line for line in said):
                self.failures.append(f"{name}: expected to hear {phrase!r}; heard: {heard}")
        for phrase in unexpected:
            if any(phrase in line for line in said):
                self.failures.append(f"{name}: did not expect {phrase!r}; heard: {heard}")
        return said


# Asks the accessibility registry, as a client of it: prints the names of the registered
# applications, or with "edit NAME SOURCE TEXT TARGET" writes TEXT into the field named SOURCE
# of Zelk through its editable-text interface and prints the text of the field named TARGET.
ATSPI_CLIENT = r'''
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

desktop = Atspi.get_desktop(0)
apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
if sys.argv[1:2] != ["edit"]:
    print("\n".join(app.get_name() or "" for app in apps if app))
    sys.exit(0)

def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child:
            yield from walk(child)

_, source, text, target = sys.argv[1:]
zelk = next(app for app in apps if app and app.get_name() == "zelk")
fields = {node.get_name(): node for node in walk(zelk) if node.get_text_iface()}
editable = fields[source].get_editable_text_iface()
if editable is None:
    print("no editable text interface")
    sys.exit(1)
Atspi.EditableText.set_text_contents(fields[source], text)
print(Atspi.Text.get_text(fields[target], 0, -1))
'''

# The languages Zelk is heard in, each on a desktop of its own.
LANGUAGES = ("en", "de")


class Translation:
    """Zelk's texts in one language, as its translation file translations/zelk_LANGUAGE.ts has
    them: called with an English text (and the class that translates it), returns the text the
    program shows in its place."""

    def __init__(self, language):
        self.name = f"zelk_{language}.ts"
        self.texts = self.read(os.path.join(TRANSLATIONS, self.name))
        # English is the language of the sources: its file translates nothing and the program
        # shows the source, as long as the program still has it. lupdate writes every source it
        # finds into each of the other files.
        self.sources = set()
        if language == "en":
            for name in os.listdir(TRANSLATIONS):
                if name.endswith(".ts") and name != self.name:
                    self.sources |= set(self.read(os.path.join(TRANSLATIONS, name)))

    @staticmethod
    def read(path):
        texts = {}
        for context in ElementTree.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if translation is not None and translation.get("type") in ("vanished",
                                                                            "obsolete"):
                    continue  # lrelease leaves these out
                text = translation.text if translation is not None else None
                # An empty translation shows the source.
                texts[(context.findtext("name"), source)] = text or source
        return texts

    def __call__(self, source, context="zelk::Form1"):
        key = (context, source)
        if key in self.texts:
            return self.texts[key]
        if key in self.sources:
            return source
        raise AssertionError(f"{self.name} has no {source!r} of {context}: the program no "
                             "longer shows it, or it is not translated")

    def caption(self, caption, context="zelk::Form1"):
        """A caption as shown and read out: without the & that marks its access key."""
        return re.sub(r"&(.)", r"\1", self(caption, context))

    def access_key(self, caption, context="zelk::Form1"):
        """The letter after the & of a caption, as typed with Alt."""
        found = re.search(r"&([^&])", self(caption, context))
        if not found:
            raise AssertionError(f"{self.name}: {caption!r} has no access key")
        return found.group(1).lower()


def listen_to(binary, language, version, verbose):
    """One session on a fresh desktop; returns what was not heard, and the restarts needed."""
    tr = Translation(language)
    # Orca names a field by the caption that labels it, not by its accessible name; in
    # English and German the two read the same.
    hexadecimal, octal = tr.caption("&Hexadecimal:"), tr.caption("&Octadecimal:")
    decimal_key = tr.access_key("&Decimal:")
    overflow, cleared = tr("OVERFLOW - Press CE to continue"), tr("Cleared")
    about = "zelk::Form2"
    menu_key, about_key = tr.access_key("&Menu"), tr.access_key("&About Zelk")
    about_window = [tr("About Zelk", about), tr("Calvenor Zelk number converter", about),
                    f"{tr('Current Version:', about)} {version}"]
    notice = [tr("Notice", about),
              tr("Zelk is free to use and to pass on, unchanged, to anyone. It comes with no "
                 "warranty of any kind: check the numbers that matter to you.", about)]
    restarts = []
    with Desktop() as desktop:
        listen = Listener(desktop, verbose)
        env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        env["LANGUAGE"] = language
        env["LANG"] = "de_DE.UTF-8" if language == "de" else "C.UTF-8"
        # Qt 6.4 finds the accessibility bus through the session bus; given the address
        # directly, it never registers the program there.
        env.pop("AT_SPI_BUS_ADDRESS")
        # The link asks the desktop to open an address (through xdg-open where there is one, else
        # $BROWSER): record what is asked instead of starting a browser.
        opened = os.path.join(desktop.folder, "opened")
        opener = os.path.join(desktop.folder, "bin", "xdg-open")
        os.makedirs(os.path.dirname(opener))
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\necho "$1" >> {opened}\n')
        os.chmod(opener, 0o755)
        env["PATH"] = os.path.dirname(opener) + ":" + env["PATH"]
        env["BROWSER"] = opener

        def registered():
            done = subprocess.run(["/usr/bin/python3", "-c", ATSPI_CLIENT], env=desktop.env,
                                  capture_output=True, text=True, timeout=30)
            return "zelk" in done.stdout.split("\n")

        def start():
            """Starts Zelk and waits until Orca speaks its first field. Only a start that never
            reached the accessibility registry (Qt's bridge missed the bus) is tried again; a
            program that registered and still went unheard fails."""
            for attempt in range(3):
                before = len(desktop.utterances())
                zelk = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
                desktop.processes.append(zelk)
                try:
                    return desktop.wait_for(
                        lambda: hexadecimal in " ".join(desktop.utterances()[before:]),
                        "Orca to speak the hexadecimal field", 20)
                except AssertionError as silence:
                    if registered():
                        raise
                    restarts.append(f"start {attempt + 1} never registered with the "
                                    f"accessibility registry: {silence}")
                    print(f"RETRY: {restarts[-1]}")
                    os.killpg(zelk.pid, signal.SIGTERM)
                    zelk.wait()
            raise AssertionError("Zelk never registered with the accessibility registry")

        def edit_over_atspi():
            done = subprocess.run(["/usr/bin/python3", "-c", ATSPI_CLIENT, "edit",
                                   tr("Decimal"), "4096", tr("Hexadecimal")], env=desktop.env,
                                  capture_output=True, text=True, timeout=30)
            if done.stdout.strip() != "1000":
                listen.failures.append("writing 4096 into Decimal over AT-SPI: Hexadecimal reads "
                                       f"{done.stdout.strip()!r} {done.stderr.strip()[-300:]}")

        listen.step("starts", start, expected=[hexadecimal])
        listen.step("types 255 in Decimal", lambda: (
            desktop.press(decimal_key, "alt"), desktop.xdotool("type", "--delay", "150", "255")))
        listen.step(f"Tab to {tr('Octadecimal')}", lambda: desktop.press("Tab"),
                    expected=[octal, "377"], unexpected=["37 selected"])
        listen.step("where am I", lambda: desktop.press("KP_Enter"), expected=["377"])
        listen.step("types a tenth 9 into Decimal", lambda: (
            desktop.press(decimal_key, "alt"), desktop.press("ctrl+a"),
            desktop.xdotool("type", "--delay", "150", "9999999999")),
            expected=[overflow])
        # Only the key may bring the line again: a late repeat of the overflow's own must not
        # count, so Orca is first left to finish, and the line must be heard anew after the key.
        listen.settle("the overflow", quiet=3.0)
        listen.step("a key while locked", lambda: desktop.press("5"), expected=[overflow])
        listen.step("Escape", lambda: desktop.press("Escape"), expected=[cleared])
        if language != "en":
            return listen.failures, restarts

        listen.step("types 42", lambda: desktop.xdotool("type", "--delay", "150", "42"))
        # CE, the button's name, is the same in every language.
        listen.step("Alt+C, then 7 at once",
                    lambda: (desktop.press("c", "alt"), desktop.press("7")), expected=[cleared])
        listen.step("where am I: 42 cleared, the 7 stayed", lambda: desktop.press("KP_Enter"),
                    expected=["07"], unexpected=["427"])
        listen.step("written over AT-SPI", edit_over_atspi)
        listen.step("opens About",
                    lambda: (desktop.press(menu_key, "alt"), desktop.press(about_key)),
                    expected=about_window)
        listen.step("Tab to the notice", lambda: desktop.press("Tab"), expected=notice)
        listen.step("Tab to the link", lambda: desktop.press("Tab"),
                    expected=["calvenor.example link"])
        listen.step("Enter on the link", lambda: desktop.press("Return"))
        try:
            desktop.wait_for(lambda: os.path.exists(opened), "Enter on the link to open it", 10)
            with open(opened) as asked:
                if asked.read().split() != ["https://calvenor.example/"]:
                    listen.failures.append(
                        "Enter on the link did not open https://calvenor.example/")
        except AssertionError as failure:
            listen.failures.append(str(failure))
        listen.step("Tab to OK and press it",
                    lambda: (desktop.press("Tab"), desktop.press("Return")),
                    expected=["Zelk frame"])
        return listen.failures, restarts


def main():
    binary, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    verbose = "--verbose" in sys.argv
    failures, restarts = [], []
    for language in LANGUAGES:
        print(f"== Zelk in {language}")
        try:
            missed, retried = listen_to(binary, language, version, verbose)
        except AssertionError as failure:
            missed, retried = [str(failure)], []
        failures += [f"{language}: {line}" for line in missed]
        restarts += [f"{language}: {line}" for line in retried]

    if restarts:
        print("\n".join(["", f"Restarts ({len(restarts)}):"] + restarts))
    if len(restarts) > 1:
        failures.append(f"{len(restarts)} starts never reached the accessibility registry; "
                        "at most one may be retried")
    if failures:
        print("\n".join(["", "What a screen reader user did not hear:"] + failures))
        return 1
    verdict = "Orca spoke every step as expected"
    print(verdict + (f", after {len(restarts)} restart (named above)." if restarts else "."))
    return 0


if __name__ == "__main__":
    sys.exit(main())
