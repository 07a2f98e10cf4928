#!/usr/bin/python3
"""The desktops stage: Zelk in a headless GNOME Shell session (Wayland, with Xwayland) and a
headless sway session, each with a recorded null sink.

Usage: desktops.py ZELK DESKTOP_ENTRY OUTPUT_FOLDER

On each desktop it starts Zelk as a login session would (no QT_QPA_PLATFORM), reads the platform
Qt took from the running process, and checks: a key refused while the converter is locked is
heard; an accepted key is silent; with event sounds turned off, a refused key is silent; the
accessibility tree is there; the desktop matches the window to Zelk's desktop entry. On GNOME
also: the window offers no maximise and cannot be resized, a double-click on its title bar
changes no size, the About window stays modal above it; and QT_QPA_PLATFORM=wayland still
chooses Wayland. Screenshots of the window at scale 1 and 2 go to OUTPUT_FOLDER. Every failed
check, and any failed setup, fails the stage.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sessions import GnomeSession, SetupError, SwaySession, qt_platform, wait_for  # noqa: E402

APP_ID = "example.calvenor.Zelk"
HEARD = 1000  # a bell peaks near 10,000 in 16-bit samples
FIELDS = ["Hexadecimal", "Decimal", "Octadecimal", "Binary"]
# evdev key codes
KEY_ESC, KEY_1, KEY_5, KEY_8, KEY_0, KEY_A, KEY_M, KEY_LEFTALT = 1, 2, 6, 9, 11, 30, 50, 56


class Results:
    def __init__(self):
        self.rows = []

    def check(self, desktop, what, ok, detail=""):
        self.rows.append((desktop, what, bool(ok), detail))
        print(f"  {'ok  ' if ok else 'FAIL'} {desktop}: {what}" + (f" ({detail})" if detail else ""),
              flush=True)

    def failed(self):
        return [r for r in self.rows if not r[2]]


def start_zelk(session, zelk, label, **env):
    environment = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env)
    if isinstance(session, GnomeSession) and session.xauthority():
        environment["XAUTHORITY"] = session.xauthority()
    process = session.spawn("zelk-" + label, [zelk], env=environment)
    wait_for(f"Zelk's window ({label})", lambda: session.windows(process.pid), timeout=30,
             alive=process)
    return process


def end_zelk(session, process, label):
    session.end("zelk-" + label, process)
    session.processes.remove(("zelk-" + label, process))


def close_zelk(results, desktop, session, process, label):
    """Closes Zelk's window through the desktop, as a user does: the program must end with
    status 0. Ended by its id if it does not."""
    asked = session.close_window(process.pid)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        pass
    status = process.poll()
    results.check(desktop, "closing the window from the desktop ends Zelk",
                  asked and status == 0, f"status {status}")
    end_zelk(session, process, label)


def check_bells(results, desktop, session, typer):
    """A key refused while locked is heard, an accepted key is not, nor a refused key once the
    user turned event sounds off."""
    typer.lock()
    peak = session.record("refused", typer.refused)
    results.check(desktop, "a key refused while locked is heard", peak >= HEARD, f"peak {peak}")
    typer.clear()
    peak = session.record("accepted", typer.accepted)
    results.check(desktop, "an accepted key is silent", peak == 0, f"peak {peak}")
    session.gsettings("set", "org.gnome.desktop.sound", "event-sounds", "false")
    try:
        typer.lock()
        peak = session.record("bells-off", typer.refused)
        results.check(desktop, "with event sounds off, a refused key is silent", peak == 0,
                      f"peak {peak}")
    finally:
        session.gsettings("set", "org.gnome.desktop.sound", "event-sounds", "true")
        typer.clear()


def check_accessibility(results, desktop, session, pid):
    tree = session.accessible_tree(pid)
    texts = [name for role, name in tree if role == "text"]
    results.check(desktop, "the accessibility tree has the four fields", texts == FIELDS,
                  f"text fields {texts}")


class GnomeKeys:
    def __init__(self, session):
        self.s = session

    def lock(self):
        # 80000000 hexadecimal is 2^31, one past the largest value: the converter locks.
        self.s.press(KEY_8, *[KEY_0] * 7)
        time.sleep(0.3)

    def refused(self):
        self.s.press(KEY_1)

    def accepted(self):
        self.s.press(KEY_5)

    def clear(self):
        self.s.press(KEY_ESC)
        time.sleep(0.3)

    def about(self):
        self.s.key(KEY_LEFTALT, True)
        time.sleep(0.15)
        self.s.press(KEY_M)
        self.s.key(KEY_LEFTALT, False)
        time.sleep(0.3)
        self.s.press(KEY_A)


class SwayKeys:
    def __init__(self, session):
        self.s = session

    def lock(self):
        self.s.type("80000000")
        time.sleep(0.3)

    def refused(self):
        self.s.type("1")

    def accepted(self):
        self.s.type("5")

    def clear(self):
        self.s.type("-k", "Escape")
        time.sleep(0.3)


def shot(session, out, name, area, scale=1):
    """The window and a margin around it, so that nothing it draws at its edges is cut off."""
    path = os.path.join(out, name + ".png")
    x, y, w, h = area
    margin = 12 * scale
    session.screenshot(path, (max(0, x - margin), max(0, y - margin), w + 2 * margin,
                              h + 2 * margin), scale)
    print(f"  screenshot {path}", flush=True)
    return path


def gnome(results, zelk, entry, out, root):
    session = GnomeSession(os.path.join(root, "gnome"), print)
    try:
        session.install_desktop_entry(entry, zelk)
        session.start(2048, 1536)  # at scale 2 as well, 1024 x 768 logical
        session.check_recording()
        for label, env, expected in (("gnome", {}, "xcb"),
                                     ("gnome-wayland", {"QT_QPA_PLATFORM": "wayland"}, "wayland")):
            zelk_process = start_zelk(session, zelk, label, **env)
            pid = zelk_process.pid
            platform = qt_platform(pid)
            results.check(label, f"Qt took the {expected} platform", platform == expected,
                          f"took {platform}")
            session.activate(pid)
            time.sleep(0.5)
            window = session.windows(pid)[0]
            results.check(label, "the desktop matches the window to Zelk's entry",
                          window["app"] == APP_ID + ".desktop", f"app {window['app']}")
            if expected == "xcb":
                results.check(label, "GNOME draws the frame", window["decorated"]
                              and window["x11"], f"decorated {window['decorated']}")
                results.check(label, "the window offers no maximise, nor resizing",
                              not window["canMaximize"] and not window["resizeable"],
                              f"can maximise {window['canMaximize']}, "
                              f"resizeable {window['resizeable']}")
                x, y, w, h = window["frame"]
                session.double_click(x + w // 3, y + 12)
                time.sleep(0.8)
                after = session.windows(pid)[0]
                results.check(label, "a double-click on the title bar changes no size",
                              after["frame"][2:] == window["frame"][2:] and not after["maximized"],
                              f"frame {window['frame']} -> {after['frame']}, "
                              f"maximized {after['maximized']}")
                session.activate(pid)
                time.sleep(0.3)
            shot(session, out, label + "-scale1", window["frame"])
            check_bells(results, label, session, GnomeKeys(session))
            check_accessibility(results, label, session, pid)
            if expected == "xcb":
                GnomeKeys(session).about()
                about = wait_for("the About window",
                                 lambda: [w for w in session.windows(pid) if w["title"] != "Zelk"],
                                 timeout=10)[0]
                owner = [w for w in session.windows(pid) if w["title"] == "Zelk"][0]
                results.check(label, "the About window stays above the converter, its owner",
                              about["transientFor"] == "Zelk" and about["stack"] > owner["stack"],
                              f"owner {about['transientFor']}, type {about['type']}")
                session.press(KEY_ESC)
            close_zelk(results, label, session, zelk_process, label)

        # Scale 2, with the X resources GNOME's settings daemon sets for Xwayland programs.
        session.set_scale(2)
        time.sleep(1)
        session.start_xsettings()
        for label, env in (("gnome", {}), ("gnome-wayland", {"QT_QPA_PLATFORM": "wayland"})):
            zelk_process = start_zelk(session, zelk, label + "-scale2", **env)
            session.activate(zelk_process.pid)
            time.sleep(1)
            window = session.windows(zelk_process.pid)[0]
            shot(session, out, label + "-scale2", window["frame"], 2)
            close_zelk(results, label, session, zelk_process, label + "-scale2")
    finally:
        died = session.died()
        session.close()
    if died:
        raise SetupError(f"GNOME session processes ended by themselves: {died}")


def sway(results, zelk, entry, out, root):
    session = SwaySession(os.path.join(root, "sway"), print)
    try:
        session.start(1280, 800)
        session.check_recording()
        zelk_process = start_zelk(session, zelk, "sway")
        pid = zelk_process.pid
        platform = qt_platform(pid)
        results.check("sway", "Qt took the wayland platform", platform == "wayland",
                      f"took {platform}")
        node = session.windows(pid)[0]
        results.check("sway", "the window's app id is Zelk's entry", node.get("app_id") == APP_ID,
                      f"app id {node.get('app_id')}")
        results.check("sway", "the fixed window floats", node.get("type") == "floating_con",
                      f"type {node.get('type')}")
        r = node["rect"]
        deco = node.get("deco_rect", {}).get("height", 0)
        area = (r["x"], r["y"] - deco, r["width"], r["height"] + deco)
        shot(session, out, "sway-scale1", area)
        check_bells(results, "sway", session, SwayKeys(session))
        check_accessibility(results, "sway", session, pid)
        session.set_scale(2)
        time.sleep(1)
        session.centre(pid)  # the output is half as large now
        time.sleep(0.5)
        node = session.windows(pid)[0]
        r = node["rect"]
        deco = node.get("deco_rect", {}).get("height", 0)
        shot(session, out, "sway-scale2", (r["x"], r["y"] - deco, r["width"], r["height"] + deco),
             2)
        close_zelk(results, "sway", session, zelk_process, "sway")
    finally:
        died = session.died()
        session.close()
    if died:
        raise SetupError(f"sway session processes ended by themselves: {died}")


DESKTOPS = [("GNOME", gnome), ("sway", sway)]


def main():
    only = os.environ.get("ZELK_DESKTOPS")  # e.g. "sway", to run one desktop while working on it
    if only:
        DESKTOPS[:] = [d for d in DESKTOPS if d[0].lower() in only.lower().split(",")]
    # Stopped from outside, the stage still ends its sessions (the finally clauses).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    zelk, entry, out = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(out, exist_ok=True)
    results = Results()
    setup_failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="zelk-desktops.") as root:
        for name, desktop in DESKTOPS:
            print(f"== {name}", flush=True)
            try:
                desktop(results, zelk, entry, out, root)
            except Exception as error:  # a setup that failed fails the stage
                traceback.print_exc()
                setup_failures.append(f"{name}: {error}")
                for log in sorted(os.listdir(os.path.join(root, name.lower(), "logs"))):
                    print(f"  log kept: {log}")
                os.system(f"cp -r {os.path.join(root, name.lower(), 'logs')} "
                          f"{os.path.join(out, name.lower() + '-logs')}")
    failed = results.failed()
    passed = len(results.rows) - len(failed)
    print(f"desktops: {passed} passed, {len(failed) + len(setup_failures)} failed "
          f"in {time.monotonic() - started:.0f} s")
    for desktop, what, _, detail in failed:
        print(f"  FAILED {desktop}: {what} ({detail})")
    for failure in setup_failures:
        print(f"  SETUP FAILED {failure}")
    return 1 if failed or setup_failures else 0


if __name__ == "__main__":
    sys.exit(main())
