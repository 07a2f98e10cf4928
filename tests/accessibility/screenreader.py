#!/usr/bin/python3
"""What a blind user hears: the real program under Debian's screen reader, Orca.

Starts a private desktop (tests/support/desktop_session.py: Xvfb, openbox, a session bus, the
accessibility bus), Orca with its speech recorded from its debug log, and Zelk on it; drives the
program with real key events (xdotool) and checks what Orca says after each step.

In a right-to-left language the whole session is in that language, Orca included, and Orca
speaks aloud: through a speech-dispatcher of the desktop's own, with espeak-ng, into ALSA's null
device. espeak-ng's log then shows what it was asked to say, in which voice, and how many samples
it made of it. (The samples are not listened to: espeak-ng 1.51's Hebrew voice makes silence of
digits, so in Hebrew the numbers Orca reads out are not heard.)

Usage: screenreader.py ZELK_BINARY VERSION_TEXT
(VERSION_TEXT: the version as the About window shows it; the build passes it.)

What Zelk should say in each language is read from its translation files (translations/), so the
test listens for the words the program shows.
"""
import gettext
import html
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "support"))
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "translations"))
from desktop_session import SetupError, TimedOut, XvfbSession, wait_for  # noqa: E402
from ts_file import Translation  # noqa: E402

# Orca buffers its debug log: this starts it with the function that writes each line (Orca 43's
# println, Orca 48's _print_text) flushing the file after it.
ORCA_WRAPPER = r'''
import runpy, sys
import orca.debug as debug
name = "println" if hasattr(debug, "println") else "_print_text"
printed = getattr(debug, name)
def flushed(*args, **kwargs):
    printed(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
setattr(debug, name, flushed)
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
'''

# One line of Orca's log for each utterance: SPEECH OUTPUT: 'text'{voice settings} (Orca 48
# puts a space before the settings, which hold a dictionary of their own)
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s?\{.*\})?\s*$", re.MULTILINE)

# What espeak-ng's output module logs (at speech-dispatcher's log level 5) as it speaks: the text
# it is asked for, each voice it sets (a language it has no voice for leaves the voice as it
# was), and the samples it makes of the text.
SYNTHESIS = re.compile(r"Espeak-ng: Requested data: \|(?P<text>.*?)\| \d+ \d+$"
                       r'|Espeak-ng: Successfully set voice to "(?P<voice>[^"]*)"'
                       r"|Espeak-ng: pushing (?P<samples>\d+) samples",
                       re.MULTILINE | re.DOTALL)


class Speech:
    """speech-dispatcher run by the test on the desktop's session (Orca is kept from starting its
    own), speaking every utterance with espeak-ng into ALSA's null device."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.config = os.path.join(desktop.session.root, "speech")
        os.makedirs(os.path.join(self.config, "modules"))
        self.module_log = os.path.join(self.config, "espeak-ng.log")
        # The server's own default language is English: a Hebrew voice can only come from
        # what Orca asks for.
        with open(os.path.join(self.config, "speechd.conf"), "w") as conf:
            conf.write(f'''CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 5
LogDir "{self.config}"
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
''')
        with open(os.path.join(self.config, "modules", "espeak-ng.conf"), "w") as conf:
            # Debug: the module writes its log (at the server's level), line by line.
            conf.write("Debug 1\nEspeakSoundIconVolume 0\nEspeakIndexing 1\n")

    def start(self):
        session = self.desktop.session
        server = session.spawn("speech-dispatcher", ["speech-dispatcher", "--run-single",
                                                     "--timeout", "0", "--config-dir",
                                                     self.config])
        socket = os.path.join(session.runtime, "speech-dispatcher", "speechd.sock")
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), alive=server)

    def syntheses(self):
        """What espeak-ng spoke, in order: [text, the voice it was spoken in, samples made]."""
        try:
            with open(self.module_log, errors="replace") as log:
                events = SYNTHESIS.finditer(log.read())
        except FileNotFoundError:
            return []
        # A voice is set after the text it is for is asked; it stays until the next is set.
        spoken, voice = [], None
        for event in events:
            if event["text"] is not None:
                text = html.unescape(re.sub(r"<[^>]*>", "", event["text"]))
                spoken.append([text, voice, 0])
                continue
            if event["voice"] is not None:
                voice = event["voice"]
            elif spoken:
                spoken[-1][2] += int(event["samples"])
            if spoken:
                spoken[-1][1] = voice
        return spoken


def orca_catalogue(language):
    """Orca's own words (its messages and role names) in the language Orca speaks."""
    return gettext.translation("orca", "/usr/share/locale", languages=[language] if language
                               else [], fallback=True)


class Desktop:
    """A headless desktop with Orca listening, torn down on exit. With a locale (as he_IL.UTF-8)
    the session is in its language, Orca included, and Orca speaks aloud."""

    def __init__(self, locale=None):
        self.session = XvfbSession(accessibility=True)
        self.log = os.path.join(self.session.root, "orca.log")
        self.locale = locale
        self.language = locale.split("_")[0] if locale else None
        self.speech = Speech(self) if locale else None
        self.orca = orca_catalogue(self.language)
        self.copies, self.clipboard = 0, None

    def use_locale(self):
        """The session's language: Orca reads LANGUAGE for its words and LANG for the language
        it asks the speech server for. The locale is compiled into the desktop's folder, so the
        machine needs none of its own."""
        locales = os.path.join(self.session.root, "locale")
        name, charset = self.locale.split(".")
        os.mkdir(locales)
        done = subprocess.run(["localedef", "--no-archive", "-c", "-i", name, "-f", charset,
                               os.path.join(locales, self.locale)], capture_output=True, text=True)
        if done.returncode != 0:
            raise SetupError(f"localedef could not make {self.locale}: {done.stderr.strip()}")
        self.session.env.update(LOCPATH=locales, LANG=self.locale, LANGUAGE=self.language)

    def wait_for(self, what, condition, seconds=30):
        """Waits as the harness does, saying on failure what Orca said last."""
        return wait_for(what, condition, seconds,
                        tell=lambda: "Orca said: " + " | ".join(self.utterances()[-10:]))

    def __enter__(self):
        try:
            if self.locale:
                self.use_locale()
            self.session.__enter__()
            self.keys = self.session.keys
            prefs = os.path.join(self.session.root, "orca-prefs")
            os.mkdir(prefs)
            self.session.env["SPEECHD_CMD"] = "/bin/false"  # no second speech server of Orca's
            if self.speech:
                self.speech.start()
            self.session.spawn("orca", ["/usr/bin/python3", "-c", ORCA_WRAPPER,
                                        "--debug-file", self.log, "-u", prefs])
            started = self.orca.gettext("Screen reader on.").rstrip(".")
            self.wait_for(f'Orca saying "{started}"',
                          lambda: started in " ".join(self.utterances()), 60)
        except BaseException:
            self.session.close()
            raise
        return self

    def __exit__(self, *exc):
        return self.session.__exit__(*exc)

    def utterances(self):
        try:
            with open(self.log, errors="replace") as log:
                return SPOKEN.findall(log.read())
        except FileNotFoundError:
            return []

    def settle(self, quiet=2.0, seconds=20):
        """Waits until Orca has said nothing new for `quiet` seconds; False if it still spoke
        after `seconds`. What it said counts, not its log: Orca 48 logs on while it is silent."""
        said, since = [-1], [time.monotonic()]

        def quiet_for():
            now = len(self.utterances())
            if now != said[0]:
                said[0], since[0] = now, time.monotonic()
            return time.monotonic() - since[0] >= quiet

        try:
            wait_for("Orca to fall quiet", quiet_for, seconds)
            return True
        except TimedOut:
            return False

    def type(self, text):
        # As a person types: Orca speaks each character as it lands.
        self.keys.xdotool("type", "--delay", "150", text)

    def press(self, key, modifier=None):
        """A key, or a chord held as a person holds it."""
        if modifier:
            self.keys.chord(modifier, key)
        else:
            self.keys.key(key)

    def hold(self, key, times):
        """A key held down: the keyboard repeats it some thirty times a second, each repeat a
        press of its own to the program."""
        self.keys.xdotool("key", "--repeat", str(times), "--repeat-delay", "33", key)

    def copy(self, text):
        """Puts text on the clipboard, as another program copies it: xclip owns the clipboard
        until the next copy takes it over, or the session ends."""
        name = f"clipboard{self.copies}"
        self.copies += 1
        path = os.path.join(self.session.root, name)
        with open(path, "w") as copied:
            copied.write(text)
        # The last copy's xclip leaves once it loses the clipboard: the test ends it first, so
        # that the session does not count it as a process that died.
        if self.clipboard:
            self.session.forget(self.clipboard)
        self.clipboard = self.session.spawn(name, ["xclip", "-quiet", "-selection", "clipboard",
                                                   "-in", path])
        self.wait_for(f"{len(text)} characters on the clipboard", lambda: self.session.run(
            ["xclip", "-out", "-selection", "clipboard"], check=False) == text, 10)


def visible(text):
    """Text as printed: Unicode's directional isolates, which show nothing, named."""
    return text.translate({ord(FIRST_STRONG_ISOLATE): "[FSI]", ord(END_OF_ISOLATE): "[PDI]"})


class Listener:
    """Runs steps against the desktop and records what Orca said after each."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.speech = desktop.speech
        self.failures = []

    def settle(self, after, quiet=2.0, seconds=20):
        """Waits for Orca to fall quiet; a failure, naming what came before, if it never does:
        what it says after that would be read as the next step's."""
        if not self.desktop.settle(quiet, seconds):
            self.failures.append(f"Orca never fell quiet within {seconds} s after {after}")

    def step(self, name, action, expected=(), unexpected=(), aloud=None):
        """Runs an action and checks what Orca said after it: each expected phrase, no
        unexpected one, and (in a session heard aloud) the phrases of `aloud`, all the expected
        ones unless named, reaching espeak-ng."""
        before = len(self.desktop.utterances())
        spoken_before = len(self.speech.syntheses()) if self.speech else 0
        action()
        self.settle(name)
        said = self.desktop.utterances()[before:]
        heard = visible(" | ".join(said))
        print(f"{name}: {heard}")
        for phrase in expected:
            if not any(phrase in line for line in said):
                self.failures.append(f"{name}: expected to hear {phrase!r}; heard: {heard}")
        for phrase in unexpected:
            if any(phrase in line for line in said):
                self.failures.append(f"{name}: did not expect {phrase!r}; heard: {heard}")
        if self.speech:
            self.heard_aloud(name, expected if aloud is None else aloud,
                             self.speech.syntheses()[spoken_before:])
        return said

    def in_language(self, voice):
        """Whether espeak-ng's voice (as he, or he-il) speaks the session's language."""
        return (voice or "").split("-")[0] == self.desktop.language

    def heard_aloud(self, name, expected, spoken):
        """Each phrase Orca had to say reached espeak-ng, which made samples of it in a voice of
        the session's language."""
        aloud = visible(" | ".join(f"{text} [{voice}, {samples} samples]"
                                   for text, voice, samples in spoken))
        print(f"  espeak-ng: {aloud}")
        for phrase in expected:
            if not any(phrase in text and self.in_language(voice) and samples > 0
                       for text, voice, samples in spoken):
                self.failures.append(f"{name}: espeak-ng did not speak {phrase!r} in a "
                                     f"{self.desktop.language} voice; it was asked for: {aloud}")

    def all_aloud(self):
        """Everything espeak-ng was asked to say in the session, from Orca's start on, was in a
        voice of its language (what Orca cut short may have made no sound)."""
        for text, voice, _ in self.speech.syntheses():
            if not self.in_language(voice):
                self.failures.append(f"espeak-ng spoke {text!r} in the voice {voice}")


# The languages Zelk is heard in, each on a desktop of its own, with the LANG Zelk is given.
LANGUAGES = {"en": "C.UTF-8", "de": "de_DE.UTF-8", "he": "he_IL.UTF-8"}
# Heard aloud, in a session in the language (see Desktop): a right-to-left language.
ALOUD = ("he",)
# Laid out right to left: Zelk isolates a refused character in the sentence that names it.
RIGHT_TO_LEFT = ("he",)
FIRST_STRONG_ISOLATE, END_OF_ISOLATE = "\u2068", "\u2069"
# The most digits a field holds.
FIELD_DIGITS = 65536


def listen_to(binary, language, version):
    """One session on a fresh desktop; returns what was not heard, and the restarts needed."""
    tr = Translation(language)
    # Orca names a field by the caption that labels it, which carries the field's name.
    hexadecimal, octal = tr("Hexadecimal"), tr("Octadecimal")
    decimal_key = tr.access_key("&Decimal:")
    overflow, cleared = tr("OVERFLOW - Press CE to continue"), tr("Cleared")

    def not_a_digit(reason, character):
        """A field's reason for refusing a character, as Zelk words it in the language."""
        if language in RIGHT_TO_LEFT:
            character = FIRST_STRONG_ISOLATE + character + END_OF_ISOLATE
        return tr(reason).replace("%1", character)

    about = "zelk::Form2"
    menu_key, about_key = tr.access_key("&Menu"), tr.access_key("&About Zelk")
    about_window = [tr("About Zelk", about), tr("Calvenor Zelk number converter", about),
                    f"{tr('Current Version:', about)} {version}"]
    notice = [tr("Notice", about),
              tr("Zelk is free to use and to pass on, unchanged, to anyone. It comes with no "
                 "warranty of any kind: check the numbers that matter to you.", about)]
    restarts = []
    with Desktop(LANGUAGES[language] if language in ALOUD else None) as desktop:
        session = desktop.session
        listen = Listener(desktop)
        # The link asks the desktop to open an address (through xdg-open where there is one, else
        # $BROWSER): record what is asked instead of starting a browser.
        opened = os.path.join(session.root, "opened")
        opener = os.path.join(session.root, "bin", "xdg-open")
        os.makedirs(os.path.dirname(opener))
        with open(opener, "w") as script:
            script.write(f'#!/bin/sh\necho "$1" >> {opened}\n')
        os.chmod(opener, 0o755)
        if not (menu_key + about_key).isascii():
            # German's Ü on a German keyboard, as its users type it: a letter the layout lacks
            # is lent a key of its own for a moment (xdotool), and Qt may read the key before
            # the new keymap, which loses it.
            session.run(["setxkbmap", language])
        env = dict(QT_QPA_PLATFORM="xcb", LANGUAGE=language, LANG=LANGUAGES[language],
                   PATH=os.path.dirname(opener) + ":" + session.env["PATH"], BROWSER=opener)
        zelk = []

        def start():
            """Starts Zelk and waits until Orca speaks its first field. Only a start that never
            reached the accessibility registry (Qt's bridge missed the bus) is tried again; a
            program that registered and still went unheard fails."""
            for attempt in range(3):
                before = len(desktop.utterances())
                zelk[:] = [session.start_program("zelk", [binary], **env)]
                try:
                    return desktop.wait_for(
                        "Orca to speak the hexadecimal field",
                        lambda: hexadecimal in " ".join(desktop.utterances()[before:]), 20)
                except TimedOut as silence:
                    if "zelk" in session.a11y.application_names():
                        raise
                    restarts.append(f"start {attempt + 1} never registered with the "
                                    f"accessibility registry: {silence}")
                    print(f"RETRY: {restarts[-1]}")
                    session.forget(zelk[0])
            raise AssertionError("Zelk never registered with the accessibility registry")

        def edit_over_atspi():
            session.a11y.edit(zelk[0].pid, tr("Decimal"), "4096")
            hexadecimal_text = session.accessible_text(zelk[0].pid, tr("Hexadecimal"))
            if hexadecimal_text != "1000":
                listen.failures.append("writing 4096 into Decimal over AT-SPI: Hexadecimal reads "
                                       f"{hexadecimal_text!r}")

        listen.step("starts", start, expected=[hexadecimal])
        listen.step("types 255 in Decimal", lambda: (
            desktop.press(decimal_key, "alt"), desktop.type("255")))
        selected = desktop.orca.pgettext("text", "selected")
        listen.step(f"Tab to {tr('Octadecimal')}", lambda: desktop.press("Tab"),
                    expected=[octal, "377"], unexpected=[f"37 {selected}"])
        listen.step("where am I", lambda: desktop.press("KP_Enter"), expected=["377"])
        listen.step("types a tenth 9 into Decimal", lambda: (
            desktop.press(decimal_key, "alt"), desktop.press("ctrl+a"),
            desktop.type("9999999999")),
            expected=[overflow])
        # Only the key may bring the line again: a late repeat of the overflow's own must not
        # count, so Orca is first left to finish, and the line must be heard anew after the key.
        listen.settle("the overflow", quiet=3.0)
        listen.step("a key while locked", lambda: desktop.press("5"), expected=[overflow])
        # A letter the field would refuse anyway: while locked only the overflow is said.
        listen.step("a letter while locked", lambda: desktop.press("G"), expected=[overflow],
                    unexpected=[not_a_digit("%1 is not a decimal digit", "G")])
        listen.step("Escape", lambda: desktop.press("Escape"), expected=[cleared])

        # Why a key or a paste was refused, said as a notification while the field keeps focus.
        hexadecimal_key = tr.access_key("&Hexadecimal:")
        binary_key = tr.access_key("&Binary:")
        refusals = [
            ("G in Hexadecimal", hexadecimal_key, lambda: desktop.press("G"),
             not_a_digit("%1 is not a hexadecimal digit", "G")),
            ("2 in Binary", binary_key, lambda: desktop.press("2"),
             not_a_digit("%1 is not a binary digit", "2")),
            # The prefix alone: nothing is left of it.
            ("pastes 0x into Hexadecimal", hexadecimal_key,
             lambda: (desktop.copy("0x"), desktop.press("v", "ctrl")),
             tr("The pasted text has no digits")),
            ("pastes one digit too many into Binary", binary_key,
             lambda: (desktop.copy("1" * (FIELD_DIGITS + 1)), desktop.press("v", "ctrl")),
             tr("The pasted text has more digits than the field holds")),
        ]
        for name, field_key, refuse, reason in refusals:
            listen.step(name, lambda: (desktop.press(field_key, "alt"), refuse()),
                        expected=[reason])

        # A held key is refused at each repeat; its reason is given to Orca once, not queued.
        # Orca's echo of each repeat that follows interrupts it, so it need not reach speech.
        held = not_a_digit("%1 is not a hexadecimal digit", "Z")
        said = listen.step("holds Z in Hexadecimal", lambda: (
            desktop.press(hexadecimal_key, "alt"), desktop.hold("Z", 30)), expected=[held],
            aloud=[])
        told = sum(held in line for line in said)
        if told != 1:
            listen.failures.append(f"holds Z in Hexadecimal: the reason was said {told} times, "
                                   f"not once: {visible(' | '.join(said))}")

        if language == "en":
            listen.step("types 42", lambda: desktop.type("42"))
            # CE, the button's name, is the same in every language.
            listen.step("Alt+C, then 7 at once",
                        lambda: (desktop.press("c", "alt"), desktop.press("7")),
                        expected=[cleared])
            listen.step("where am I: 42 cleared, the 7 stayed",
                        lambda: desktop.press("KP_Enter"), expected=["07"], unexpected=["427"])
            listen.step("written over AT-SPI", edit_over_atspi)

        # The About window, in every language: its title, version, notice and link. Orca says
        # a role by the name the program gives it, and Qt's bridge names roles in English.
        listen.step("opens About",
                    lambda: (desktop.press(menu_key, "alt"), desktop.press(about_key)),
                    expected=about_window)
        listen.step("Tab to the notice", lambda: desktop.press("Tab"), expected=notice)
        listen.step("Tab to the link", lambda: desktop.press("Tab"),
                    expected=["calvenor.example link"])
        listen.step("Enter on the link", lambda: desktop.press("Return"))
        try:
            desktop.wait_for("Enter on the link to open it", lambda: os.path.exists(opened), 10)
            with open(opened) as asked:
                if asked.read().split() != ["https://calvenor.example/"]:
                    listen.failures.append(
                        "Enter on the link did not open https://calvenor.example/")
        except TimedOut as failure:
            listen.failures.append(str(failure))
        listen.step("Tab to OK and press it",
                    lambda: (desktop.press("Tab"), desktop.press("Return")),
                    expected=["Zelk frame"])
        if listen.speech:
            listen.all_aloud()
        return listen.failures, restarts


def main():
    binary, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures, restarts = [], []
    for language in LANGUAGES:
        print(f"== Zelk in {language}")
        try:
            missed, retried = listen_to(binary, language, version)
        except (AssertionError, SetupError) as failure:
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
