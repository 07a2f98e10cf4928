#!/usr/bin/python3
"""The desktops stage: Zelk on headless GNOME Shell (Wayland, with Xwayland), sway and KWin
sessions, each with a recorded null sink (tests/support/desktop_session.py).

Usage: desktops.py --zelk=PATH --app-id=ID --desktop-entry=PATH --fake-input=PATH
                   --qt-version=VERSION --out=FOLDER
(the build passes them; ZELK_DESKTOPS=gnome,sway,kwin picks desktops while working on one)

On each desktop it starts Zelk as a login session would (no QT_QPA_PLATFORM) and checks: the
platform Qt took, read from the running process; the desktop matches the window to Zelk's entry;
the frame the desktop gives it; a key refused while the converter is locked rings the desktop's
bell (the sound theme's bell, matched by its length and spectrum); an accepted key is silent; with
event sounds off, a refused key is silent and was refused (the status line, read over AT-SPI);
the accessibility tree; the About window above its owner; closing the window ends Zelk with
status 0. At scale 2 the window's client area is twice its size at scale 1 in the screenshot and
as sharp. Screenshots, recordings and a table of the results go to FOLDER. Every failed check, and
any failed setup (a desktop that is not installed among them), fails the stage.
"""
import argparse
import contextlib
import os
import signal
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "support"))
sys.path.insert(0, os.path.join(HERE, os.pardir, os.pardir, "translations"))
import picture  # noqa: E402
import sound  # noqa: E402
from desktop_session import (GnomeSession, KWinSession, SwaySession, TimedOut,  # noqa: E402
                             qt_platform, wait_for)
from ts_file import Translation  # noqa: E402

TR = Translation("en")
FIELDS = [TR(name) for name in ("Hexadecimal", "Decimal", "Octadecimal", "Binary")]
OVERFLOW = TR("OVERFLOW - Press CE to continue")
# What sounds like the theme's bell: as loud as a bell plays (it peaks near 10,000 of 32,767),
# as long within a quarter, and with its energy in the same frequencies.
HEARD = 1000
LIKENESS = 0.9
LENGTH_SHARE = 0.25
# At scale 2 the client area is twice as large, give or take a pixel or two of its border, and
# what it draws is at least this share as sharp as at scale 1: a picture drawn at scale 1 and
# enlarged by the compositor comes out about half as sharp.
SIZE_TOLERANCE = 2
SHARPNESS_SHARE = 0.75
COLUMNS = [("platform", "platform"), ("refused", "bell, refused key"),
           ("accepted", "accepted key"), ("sounds-off", "sounds off"),
           ("frame", "frame buttons"), ("size2", "size at 2"), ("sharp2", "sharp at 2"),
           ("dark", "dark style"), ("live", "dark, live"), ("about", "About above owner")]


class Results:
    def __init__(self):
        self.rows = []
        self.table = {}
        self.retries = []  # what a session tried again, named in the summary
        self.unmeasured = []  # cells that could not be measured, and why, named in the summary

    def check(self, desktop, what, ok, detail="", column=None, cell=None):
        """A check of a desktop; with a column, its outcome goes into the table there."""
        self.rows.append((desktop, what, bool(ok), detail))
        print(f"  {'ok  ' if ok else 'FAIL'} {desktop}: {what}"
              + (f" ({detail})" if detail else ""), flush=True)
        if column:
            self.note(desktop, column, ("" if ok else "FAIL ") + (cell or detail))

    def note(self, desktop, column, text):
        self.table.setdefault(desktop, {})[column] = text

    def not_measured(self, desktop, column, why):
        """A cell that cannot be measured here: only for a reason proven on this machine (the
        session's), which the table and the summary name."""
        self.note(desktop, column, "not measured")
        self.unmeasured.append(f"{desktop}, {dict(COLUMNS)[column]}: {why}")

    def failed(self):
        return [r for r in self.rows if not r[2]]

    def print_table(self, out):
        heads = ["desktop"] + [head for _, head in COLUMNS]
        lines = [[desktop] + [cells.get(key, "-") for key, _ in COLUMNS]
                 for desktop, cells in self.table.items()]
        widths = [max(len(row[i]) for row in [heads] + lines) for i in range(len(heads))]
        text = "\n".join(" | ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip()
                         for row in [heads, ["-" * w for w in widths]] + lines)
        print(text)
        with open(os.path.join(out, "results.txt"), "w") as f:
            f.write(text + "\n")


def bell_heard(recording, bell):
    """Whether a recording holds the theme's bell, and what it holds."""
    length, likeness = recording.length(), recording.likeness(bell)
    ok = (recording.peak >= HEARD and likeness >= LIKENESS
          and abs(length - bell.length()) <= LENGTH_SHARE * bell.length())
    return ok, f"peak {recording.peak}, {length * 1000:.0f} ms, like the bell {likeness:.2f}"


class Zelk:
    """Zelk running in a session, read over AT-SPI and driven by the session's keys."""

    def __init__(self, session, path, label, **env):
        self.session = session
        self.label = label
        self.process = session.start_program("zelk-" + label, [path], **env)
        self.window = session.wait_for_window(self.process, f"Zelk's window ({label})")
        self.keys = session.keys

    @property
    def pid(self):
        return self.process.pid

    def windows(self):
        return self.session.windows(self.pid)

    def reads(self):
        """The four fields' texts by name, and the status line."""
        tree = self.session.accessible(self.pid)
        seen = {node.name: node.text for node in tree if node.role == "text"}
        seen["status"] = next((node.description for node in tree
                               if node.name == TR("Status", "zelk::StatusStrip")), None)
        return seen

    def wait_until(self, what, **expected):
        """Waits for fields (by name) and the status line to read as given."""
        seen = {}

        def reads():
            seen.update(self.reads())
            return all(seen.get(name) == text for name, text in expected.items())

        wait_for(what, reads, 15, alive=self.process, tell=lambda: f"read {seen}")
        return seen

    def lock(self):
        """Clears the converter, then locks it: 80000000 hexadecimal is 2^31, one past the
        largest value."""
        self.clear()
        self.keys.type("80000000")
        self.wait_until("the converter to lock", status=OVERFLOW)

    def clear(self):
        self.keys.key("Escape")
        self.wait_until("Escape to clear the converter", status="",
                        **{name: "0" for name in FIELDS})

    def close(self, results, desktop):
        """Closes Zelk's window through the desktop, as a user does: Zelk must end with status
        0. Ended by its id if it does not."""
        self.ends_by(results, desktop, "closing the window from the desktop ends Zelk",
                     lambda: self.session.close_window(self.windows()[0]))
        self.session.forget(self.process)

    def ends_by(self, results, desktop, what, action):
        """Does what should end Zelk and checks that it ended with status 0; says whether it
        ended at all."""
        action()
        try:
            wait_for("Zelk to end", lambda: self.process.poll() is not None, 10)
        except TimedOut:
            pass
        status = self.process.poll()
        results.check(desktop, what, status == 0,
                      "still running" if status is None else f"status {status}")
        return status is not None


class Desktop:
    """A desktop of the stage: how its session starts, what Zelk should find there, and how to
    go to scale 2. A newer release of a desktop is a subclass that changes what differs."""

    name = "desktop"
    session_class = None
    platform = "wayland"
    # Rows of the table: (label, extra environment, platform Qt should take)
    variants = None

    def __init__(self, args, root):
        self.args = args
        self.root = root
        self.bell = sound.theme_sound("bell")
        self.sessions = []

    def variants_(self):
        return self.variants or [(self.name, {}, self.platform)]

    def session(self, scale=1):
        return self.session_class(os.path.join(self.root, f"{self.name}-{scale}"), sound=True,
                                  accessibility=True)

    def open_session(self, stack, scale=1):
        """A session of the desktop, ended with the stack, its logs kept first."""
        session = self.session(scale)
        self.sessions.append(session)
        # Installed before the desktop starts, as on a user's machine.
        session.install_desktop_entry(self.args.desktop_entry, self.args.zelk)
        session.recordings = os.path.join(self.args.out, "recordings")
        stack.enter_context(session)
        stack.callback(session.keep_logs, os.path.join(self.args.out, "logs",
                                                       os.path.basename(session.root)))
        return session

    def run(self, results):
        with contextlib.ExitStack() as stack:
            stack.callback(lambda: results.retries.extend(
                f"{s.name}: {retry}" for s in self.sessions for retry in s.retries))
            session = self.open_session(stack)
            shots = {label: self.check_zelk(results, session, label, env, platform)
                     for label, env, platform in self.variants_()}
            self.check_launch(results, session)
            for label, env, _ in self.variants_():
                self.check_live_dark(results, session, label, env)
            if self.prefer_dark(session):
                for label, env, _ in self.variants_():
                    self.check_dark_style(results, session, label, env)
            session = self.to_scale_2(session, stack)
            for label, env, _ in self.variants_():
                zelk = Zelk(session, self.args.zelk, label + "-scale2", **env)
                session.activate(zelk.window)
                check_scale_2(results, label, shots[label],
                              self.shot(session, zelk, label + "-scale2"), session)
                zelk.close(results, label)

    def check_launch(self, results, session):
        """Zelk started from its desktop entry, as the desktop's own launcher starts it."""

    def prefer_dark(self, session):
        """Asks for the desktop's dark style, where it has one; says whether it has."""
        return False

    def check_live_dark(self, results, session, label, env):
        """Where the desktop tells programs of a new style, that Zelk follows it while running."""

    def window_colour(self, session, zelk, name):
        """The colour of most of Zelk's window in a screenshot; None where there are none."""
        path = self.shot(session, zelk, name)
        if not path:
            return None
        shot = picture.Picture(path)
        return shot.commonest((0, 0, shot.width, shot.height))

    def check_dark_style(self, results, session, label, env):
        """Zelk, started after the user chose the dark style, follows it: the window's
        background, read from a screenshot, is dark."""
        zelk = Zelk(session, self.args.zelk, label + "-dark", **env)
        session.activate(zelk.window)
        colour = self.window_colour(session, zelk, label + "-dark")
        if colour is None:
            results.not_measured(label, "dark", session.no_screenshots)
        else:
            dark = is_dark(colour)
            results.check(label, "started after the user chose the dark style, its window is "
                          "dark", dark, "window %d,%d,%d" % colour, "dark",
                          "window %d,%d,%d" % colour)
        zelk.close(results, label)

    def to_scale_2(self, session, stack):
        """The session at scale 2: this one, or a new one on the stack."""
        session.set_scale(2)
        return session

    def check_zelk(self, results, session, label, env, expected):
        zelk = Zelk(session, self.args.zelk, label, **env)
        platform = qt_platform(zelk.pid)
        results.check(label, f"Qt took the {expected} platform", platform == expected,
                      f"took {platform}", "platform", platform)
        session.activate(zelk.window)
        window = zelk.windows()[0]
        self.check_entry(results, label, window)
        self.check_frame(results, label, session, zelk, window)
        shot = self.shot(session, zelk, label + "-scale1")
        check_bells(results, label, session, zelk, self.bell)
        if platform == "wayland":
            # The compositor's bell is spoken through a module loaded at the first bell; the
            # sound theme's bell, played when it is missing, would pass the bell's check too.
            with open(f"/proc/{zelk.pid}/maps") as f:
                modules = {line.split()[-1] for line in f if "zelk-waylandbell" in line}
            results.check(label, "a refused key loaded the Wayland bell's module", modules,
                          ", ".join(sorted(modules)) or "not in the process's memory map")
        self.check_desktop_bell(results, label, session, zelk)
        tree = session.accessible(zelk.pid)
        texts = [node.name for node in tree if node.role == "text"]
        results.check(label, "the accessibility tree has the four fields", texts == FIELDS,
                      f"text fields {texts}")
        self.check_about(results, label, session, zelk)
        self.close_zelk(results, label, session, zelk)
        return shot

    def check_desktop_bell(self, results, label, session, zelk):
        """Where the desktop rings Zelk's bell itself, that it follows the desktop's settings."""

    def close_zelk(self, results, label, session, zelk):
        """Closes Zelk as its user would on this desktop."""
        zelk.close(results, label)

    def check_entry(self, results, label, window):
        results.check(label, "the desktop matches the window to Zelk's entry",
                      window["app"] in (self.args.app_id, self.args.app_id + ".desktop"),
                      f"app {window['app']}")

    def check_frame(self, results, label, session, zelk, window):
        buttons = ", ".join(name for name, key in (("minimise", "canMinimize"),
                                                   ("maximise", "canMaximize"),
                                                   ("close", "closeable")) if window.get(key, True))
        results.check(label, "the desktop's frame offers no maximise, nor resizing",
                      window["decorated"] and not window["canMaximize"]
                      and not window["resizeable"],
                      f"decorated {window['decorated']}, buttons: {buttons}, resizeable "
                      f"{window['resizeable']}", "frame", buttons)

    def open_about(self, session, zelk):
        """Opens the About window from the menu, as a user does; returns it."""
        zelk.keys.chord("alt", TR.access_key("&Menu"), TR.access_key("&About Zelk"))
        title = TR("About Zelk", "zelk::Form2")
        return wait_for("the About window", lambda: [
            w for w in zelk.windows() if w["title"] == title], 10)[0]

    def check_about(self, results, label, session, zelk):
        about = self.open_about(session, zelk)
        owner = next(w for w in zelk.windows() if w["title"] == "Zelk")
        ok, detail = self.about_above(about, owner)
        results.check(label, "the About window stays above the converter, its owner", ok,
                      detail, "about", "yes" if ok else detail)
        zelk.keys.key("Escape")
        wait_for("Escape to close the About window",
                 lambda: len(zelk.windows()) == 1, 10)

    def about_above(self, about, owner):
        ok = about["transientFor"] == owner["title"] and about["stack"] > owner["stack"]
        return ok, (f"owner {about['transientFor']}, stacked {about['stack']} over "
                    f"{owner['stack']}")

    def shot(self, session, zelk, name):
        """A screenshot of Zelk's window and a margin around it, once it is drawn: the client
        area is found and stays the same in two screenshots in a row. None where the session
        takes no screenshots, which only a proven reason allows."""
        if not session.screenshooter:
            if not session.no_screenshots:
                raise RuntimeError(f"{session.name} takes no screenshots, for no proven reason")
            return None
        path = os.path.join(self.args.out, name + ".png")
        found = []

        def drawn():
            window = zelk.windows()[0]
            session.screenshot(path, session.device_area(window["frame"]))
            found.append(client_area(picture.Picture(path)))
            return found[-1] and len(found) > 1 and found[-1] == found[-2]

        wait_for(f"Zelk's window drawn ({name})", drawn, 20, alive=zelk.process,
                 tell=lambda: f"client areas {found[-3:]}")
        print(f"  screenshot {path}", flush=True)
        return path


def is_dark(colour):
    return sum(colour) / 3 < 100


def qt_version(args):
    """The version of the Qt Zelk was built with, as (major, minor)."""
    return tuple(int(part) for part in args.qt_version.split(".")[:2])


def client_area(shot):
    """The client area of the window in a screenshot: the box of its background colour, the
    colour of most of the picture."""
    colour = shot.commonest((0, 0, shot.width, shot.height))
    return shot.box_of(colour, row_share=0.25)


def check_scale_2(results, label, path1, path2, session):
    """At scale 2 the client area is twice its scale-1 size in device pixels and what it draws
    is as sharp: a buffer drawn at scale 1 and enlarged fails one or the other."""
    if not path1 or not path2:
        results.not_measured(label, "size2", session.no_screenshots)
        results.not_measured(label, "sharp2", session.no_screenshots)
        return
    shot1, shot2 = picture.Picture(path1), picture.Picture(path2)
    box1, box2 = client_area(shot1), client_area(shot2)
    (_, _, w1, h1), (_, _, w2, h2) = box1, box2
    results.check(label, "at scale 2 the client area is twice as large",
                  abs(w2 - 2 * w1) <= SIZE_TOLERANCE and abs(h2 - 2 * h1) <= SIZE_TOLERANCE,
                  f"{w1}x{h1} -> {w2}x{h2} device pixels", "size2", f"{w2}x{h2} of {w1}x{h1}")
    sharp1, sharp2 = shot1.edge_sharpness(box1), shot2.edge_sharpness(box2)
    results.check(label, "at scale 2 it is as sharp", sharp2 >= SHARPNESS_SHARE * sharp1,
                  f"edge sharpness {sharp1:.2f} -> {sharp2:.2f}", "sharp2",
                  f"{sharp2:.2f} of {sharp1:.2f}")


def check_bells(results, label, session, zelk, bell):
    """A key refused while locked rings the theme's bell; an accepted key is silent; with event
    sounds off, a refused key is silent, and the status line shows it was refused."""
    zelk.lock()
    heard = session.record(label + "-refused", lambda: zelk.keys.type("1"), expect_sound=True)
    ok, detail = bell_heard(heard, bell)
    results.check(label, "a key refused while locked rings the bell", ok, detail, "refused",
                  f"peak {heard.peak}, like {heard.likeness(bell):.2f}")
    zelk.clear()

    def accept():
        zelk.keys.type("5")
        zelk.wait_until("the key 5 to land and convert", status="", **{FIELDS[1]: "5"})

    heard = session.record(label + "-accepted", accept, expect_sound=False)
    results.check(label, "an accepted key is silent", heard.peak == 0, f"peak {heard.peak}",
                  "accepted", f"peak {heard.peak}")
    session.gsettings("set", "org.gnome.desktop.sound", "event-sounds", "false")
    try:
        zelk.lock()
        seen = {}

        def refuse():
            zelk.keys.type("1")
            # A refused key resets the locked converter to zeros, and the lock stays; a key that
            # landed would have made it 800000001 or the like.
            try:
                zelk.wait_until("the key 1 to be refused", status=OVERFLOW,
                                **{name: "0" for name in FIELDS})
                seen["refused"] = True
            except TimedOut:
                pass
            seen.update(zelk.reads())

        heard = session.record(label + "-sounds-off", refuse, expect_sound=False)
        refused = seen.get("refused", False)
        results.check(label, "with event sounds off, a refused key is silent and refused",
                      heard.peak == 0 and refused,
                      f"peak {heard.peak}; {FIELDS[0]} {seen.get(FIELDS[0])!r}, status line "
                      f"{seen.get('status')!r}", "sounds-off",
                      f"peak {heard.peak}, " + ("refused" if refused else "NOT refused"))
    finally:
        session.gsettings("set", "org.gnome.desktop.sound", "event-sounds", "true")
    zelk.clear()


class Gnome(Desktop):
    """GNOME Shell: with a Qt before 6.8 Zelk takes Xwayland, where GNOME draws its frame and
    rings its bell, and a user's QT_QPA_PLATFORM=wayland still chooses Wayland, where Qt draws the
    frame. With Qt 6.8 Qt chooses Wayland, where it draws a frame of GNOME's style; a user's
    QT_QPA_PLATFORM=xcb still chooses Xwayland."""

    name = "gnome"
    session_class = GnomeSession

    def __init__(self, args, root):
        super().__init__(args, root)
        self.qt_frames = qt_version(args) >= (6, 8)
        self.variants = ([("gnome", {}, "wayland"),
                          ("gnome-xwayland", {"QT_QPA_PLATFORM": "xcb"}, "xcb")]
                         if self.qt_frames else
                         [("gnome", {}, "xcb"),
                          ("gnome-wayland", {"QT_QPA_PLATFORM": "wayland"}, "wayland")])

    def check_frame(self, results, label, session, zelk, window):
        if not window["x11"] and not self.qt_frames:
            # Qt 6.4 draws its own frame on GNOME's Wayland, with every button.
            results.note(label, "frame", "Qt's own (minimise, maximise, close)")
            return
        if window["x11"]:
            super().check_frame(results, label, session, zelk, window)
        else:
            # Qt 6.8 draws GNOME's style of frame, with the buttons GNOME's settings name (close
            # alone): the window offers no maximise, and its close button closes it (below).
            results.check(label, "the window offers no maximise, nor resizing",
                          not window["canMaximize"] and not window["resizeable"],
                          f"maximise {window['canMaximize']}, resizeable {window['resizeable']}",
                          "frame", "Qt's, GNOME's style (close)")
        x, y, w, h = window["frame"]
        if session.release() >= 44:
            # GNOME 44 draws X11 frames in a program of its own, whose double-click begins no
            # window move: that it reaches the frame is shown on a window that may maximise.
            self.maximise_control(session)
            session.activate(window)
            session.double_click(x + w // 3, y + 12, handled=lambda: True)
        else:
            session.double_click(x + w // 3, y + 12)
        after = zelk.windows()[0]
        results.check(label, "a double-click on the title bar changes no size",
                      after["frame"][2:] == window["frame"][2:] and not after["maximized"],
                      f"frame {window['frame']} -> {after['frame']}, maximized "
                      f"{after['maximized']}")
        session.activate(after)

    def check_desktop_bell(self, results, label, session, zelk):
        """GNOME rings Zelk's bell, through the X bell or its Wayland protocol, as its own
        settings say: with GNOME's audible bell off a refused key is silent, though event
        sounds stay on. The sound theme's bell, which Zelk plays where the desktop has no bell
        of its own, would still be heard."""
        session.gsettings("set", "org.gnome.desktop.wm.preferences", "audible-bell", "false")
        try:
            zelk.lock()
            heard = session.record(label + "-audible-bell-off", lambda: zelk.keys.type("1"),
                                   expect_sound=False)
            results.check(label, "with GNOME's audible bell off, a refused key is silent",
                          heard.peak == 0, f"peak {heard.peak}")
        finally:
            session.gsettings("set", "org.gnome.desktop.wm.preferences", "audible-bell", "true")
        zelk.clear()

    def check_launch(self, results, session):
        """Started from its entry in the app grid, with the launch's activation token, Zelk's
        window takes the keyboard from the window the user last clicked: the first keys typed
        once it shows reach the hexadecimal field. A window that ignored the token would be
        kept behind the clicked one."""
        label = self.variants_()[0][0]
        control = session.start_program("control", ["xev", "-geometry", "300x200+50+50"])
        clicked = session.wait_for_window(control, "xev's window")
        x, y, w, h = clicked["frame"]
        session.click(x + w // 2, y + h // 2)
        wait_for("the clicked window to take the keyboard", lambda: any(
            c["focused"] for c in session.windows(control.pid)), 10)
        session.launch(self.args.app_id + ".desktop")
        window = wait_for("Zelk's window, launched from its entry", lambda: [
            w for w in session.windows() if w["title"] == "Zelk"], 30)[0]
        focused = True
        try:
            wait_for("the launched window to take the keyboard", lambda: any(
                w["focused"] for w in session.windows(window["pid"])), 10)
        except TimedOut:
            focused = False
        session.keys.type("7")
        seen = {}
        try:
            wait_for("the key to reach the hexadecimal field", lambda: seen.update(
                hex=session.accessible_text(window["pid"], FIELDS[0])) or seen["hex"] == "07",
                10)
        except TimedOut:
            pass
        results.check(label, "launched from its entry while another window has the keyboard, "
                      "it takes the first keys typed", focused and seen.get("hex") == "07",
                      f"focused {focused}, {FIELDS[0]} {seen.get('hex')!r}")
        session.end(control)
        session.close_window(window)
        wait_for("the launched Zelk to end", lambda: not session.windows(window["pid"]), 10)

    # Where Qt 6.8 draws the close button of its GNOME-style frame: the rightmost of the title
    # bar, 24 pixels wide with 12 between it and the frame's edge, in the middle of the bar.
    CLOSE_BUTTON = (24, 20)

    def close_zelk(self, results, label, session, zelk):
        window = zelk.windows()[0]
        if window["x11"] or not self.qt_frames:
            super().close_zelk(results, label, session, zelk)
            return
        x, y, w, _ = window["frame"]
        right, down = self.CLOSE_BUTTON
        if zelk.ends_by(results, label, "the close button of Qt's frame ends Zelk",
                        lambda: session.click(x + w - right, y + down)):
            session.forget(zelk.process)
        else:
            zelk.close(results, label)

    @staticmethod
    def maximise_control(session):
        """A double-click on the title bar of an X11 window that may maximise (xev's) maximises
        it; the window is closed again."""
        control = session.start_program("control", ["xev", "-geometry", "300x200+50+50"])
        window = session.wait_for_window(control, "xev's window")
        session.activate(window)
        x, y, w, _ = window["frame"]
        # The first clicks of a session on a frame drawn by GNOME's frames program never make a
        # double-click (seen every time on GNOME 48): one click first, then the double-click.
        session.click(x + w // 3, y + 12)
        session.double_click(x + w // 3, y + 12, handled=lambda: any(
            c["maximized"] for c in session.windows(control.pid)))
        session.end(control)

    def prefer_dark(self, session):
        session.gsettings("set", "org.gnome.desktop.interface", "color-scheme", "prefer-dark")
        return True

    def check_live_dark(self, results, session, label, env):
        """The user switches to the dark style while Zelk runs, as GNOME's Appearance panel
        does: within a second Zelk's window is dark."""
        zelk = Zelk(session, self.args.zelk, label + "-live", **env)
        session.activate(zelk.window)
        before = self.window_colour(session, zelk, label + "-live-light")
        session.gsettings("set", "org.gnome.desktop.interface", "color-scheme", "prefer-dark")
        try:
            time.sleep(1)
            after = self.window_colour(session, zelk, label + "-live-dark")
        finally:
            session.gsettings("reset", "org.gnome.desktop.interface", "color-scheme")
        results.check(label, "switched to the dark style while it runs, it turns dark within a "
                      "second", not is_dark(before) and is_dark(after),
                      "window %d,%d,%d -> %d,%d,%d" % (before + after), "live",
                      "grey %d -> %d" % (sum(before) // 3, sum(after) // 3))
        zelk.close(results, label)

    def to_scale_2(self, session, stack):
        # With the X resources GNOME's settings daemon sets for Xwayland programs.
        session.set_scale(2)
        session.start_xsettings()
        return session


class Sway(Desktop):
    """sway 1.7: Zelk takes Wayland; sway draws a title bar with no buttons."""

    name = "sway"
    session_class = SwaySession

    def check_entry(self, results, label, window):
        super().check_entry(results, label, window)
        results.check(label, "the fixed window floats", window.get("type") == "floating_con",
                      f"type {window.get('type')}")

    def check_frame(self, results, label, session, zelk, window):
        results.note(label, "frame", "title bar, no buttons")

    def about_above(self, about, owner):
        # sway 1.7 does not tell a window's owner: the About window floats above the converter
        # and has the focus (a window without an owner passes too).
        ok = about["type"] == "floating_con" and about["stack"] > owner["stack"] \
            and about["focused"]
        return ok, f"stacked {about['stack']} over {owner['stack']}, focused {about['focused']}"


class KWin(Desktop):
    """KWin alone, without the rest of Plasma (5.27 on Debian 12, 6.3 on Debian 13): Zelk takes
    Wayland; KWin draws the frame (Breeze). KWin 5.27 has no bell of its own, so Zelk rings the
    sound theme's. Scale 2 is a session started at that scale, as a login is: Xwayland programs
    are enlarged only there."""

    name = "kwin"
    session_class = KWinSession

    def session(self, scale=1):
        return KWinSession(os.path.join(self.root, f"kwin-{scale}"), sound=True,
                           accessibility=True, fake_input=self.args.fake_input, scale=scale)

    def to_scale_2(self, session, stack):
        return self.open_session(stack, 2)

    def prefer_dark(self, session):
        # What choosing Breeze Dark in System Settings writes, as far as Qt's KDE theme reads
        # it: the colour scheme's palette.
        with open(os.path.join(session.env["XDG_CONFIG_HOME"], "kdeglobals"), "w") as f:
            f.write("[General]\nColorScheme=BreezeDark\n\n"
                    "[Colors:Window]\nBackgroundNormal=32,35,38\nForegroundNormal=252,252,252\n\n"
                    "[Colors:View]\nBackgroundNormal=20,22,24\nForegroundNormal=252,252,252\n\n"
                    "[Colors:Button]\nBackgroundNormal=41,44,48\nForegroundNormal=252,252,252\n\n"
                    "[Colors:Selection]\nBackgroundNormal=61,174,233\n"
                    "ForegroundNormal=252,252,252\n")
        return True


DESKTOPS = [Gnome, Sway, KWin]


def main():
    parser = argparse.ArgumentParser()
    for option in ("zelk", "app-id", "desktop-entry", "fake-input", "qt-version", "out"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    for option in ("zelk", "desktop_entry", "out"):
        setattr(args, option, os.path.abspath(getattr(args, option)))
    if args.fake_input:
        args.fake_input = os.path.abspath(args.fake_input)
    only = os.environ.get("ZELK_DESKTOPS")
    desktops = [d for d in DESKTOPS if not only or d.name in only.lower().split(",")]
    if not desktops:
        print(f"desktops: ZELK_DESKTOPS={only} names none of {[d.name for d in DESKTOPS]}")
        return 1
    # Stopped from outside, the stage still ends its sessions (the with and finally clauses).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    os.makedirs(args.out, exist_ok=True)
    results = Results()
    setup_failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="zelk-desktops.") as root:
        os.chmod(root, 0o711)
        for desktop in desktops:
            print(f"== {desktop.name}", flush=True)
            try:
                desktop(args, root).run(results)
            except Exception as error:  # a setup that failed fails the stage
                traceback.print_exc()
                setup_failures.append(f"{desktop.name}: {error}")
                cells = results.table.setdefault(desktop.name, {})
                cells["platform"] = cells.get("platform", "") + " SETUP FAILED"
    failed = results.failed()
    passed = len(results.rows) - len(failed)
    print()
    results.print_table(args.out)
    print(f"\ndesktops: {passed} passed, {len(failed) + len(setup_failures)} failed "
          f"in {time.monotonic() - started:.0f} s; screenshots, recordings and logs in "
          f"{args.out}")
    for desktop, what, _, detail in failed:
        print(f"  FAILED {desktop}: {what} ({detail})")
    for failure in setup_failures:
        print(f"  SETUP FAILED {failure}")
    if results.unmeasured:
        print(f"Not measured ({len(results.unmeasured)}):")
        for cell in results.unmeasured:
            print(f"  NOT MEASURED {cell}")
    if results.retries:
        print(f"Tried again ({len(results.retries)}):")
        for retry in results.retries:
            print(f"  RETRY {retry}")
    return 1 if failed or setup_failures else 0


if __name__ == "__main__":
    sys.exit(main())
