"""Private desktop sessions for the tests that run the real program on a display.

A session has a runtime folder, a home and a session bus of its own and, as asked, a sound server
whose only device is a recorded null sink, and the accessibility bus; on top of them a display:
Xvfb with openbox (XvfbSession), or a headless GNOME Shell (GnomeSession), sway (SwaySession) or
KWin (KWinSession), each with Xwayland.

Every process a session starts is remembered and ended by its id, its children first, when the
session closes, whether its steps passed or not; a session process that ends by itself fails the
session. A step that cannot be set up raises SetupError and a wait that runs out raises TimedOut:
either fails the test, never counts as a silence or a pass.

    with GnomeSession(folder, sound=True, accessibility=True) as session:
        zelk = session.start_program("zelk", [path])
        window = session.wait_for_window(zelk)

What differs between releases of a desktop (how its screenshots are taken, how keys reach it) is
a part of its class that a subclass can swap: see Screenshooter and Keyboard.
"""
import glob
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import atspi  # noqa: E402
import sound  # noqa: E402
from waiting import SetupError, TimedOut, process_name, wait_for  # noqa: E402,F401

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE_RATE = 48000
# Nothing marks a bell that was not rung: where a silence is expected, the recorder listens this
# long after the key's effect was seen. A bell that is rung sounds within about 0.2 s.
SILENCE_WINDOW = 1.0
# Variables of the caller's own desktop, if any, which must not reach the private one.
FOREIGN = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
           "AT_SPI_BUS_ADDRESS", "SWAYSOCK", "I3SOCK", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
           "QT_SCALE_FACTOR", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "XDG_SESSION_TYPE",
           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
           "KDE_SESSION_VERSION", "GNOME_SETUP_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
           "XDG_CACHE_HOME", "XDG_STATE_HOME", "LANGUAGE", "LC_ALL", "PULSE_SERVER",
           "PIPEWIRE_REMOTE", "SPEECHD_ADDRESS")


def descendants(pid):
    """The ids of every living descendant of a process, the deepest first."""
    children = {}
    for stat in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(stat) as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
            children.setdefault(parent, []).append(int(stat.split("/")[2]))
        except (OSError, IndexError, ValueError):
            continue
    found = []

    def walk(p):
        for child in children.get(p, []):
            walk(child)
            found.append(child)

    walk(pid)
    return found


def qt_platform(pid):
    """The platform plugin the running process loaded, read from its memory map."""
    with open(f"/proc/{pid}/maps") as f:
        maps = f.read()
    plugins = (("xcb", "libqxcb.so"), ("wayland", "libqwayland-"),
               ("offscreen", "libqoffscreen.so"))
    loaded = [name for name, library in plugins if library in maps]
    if len(loaded) != 1:
        raise SetupError(f"process {pid}: platform plugins loaded: {loaded or 'none'}")
    return loaded[0]


class Session:
    """A runtime folder, a home, a session bus, and as asked a recorded sound server and the
    accessibility bus. A subclass adds the display (start_display) and how to reach it."""

    name = "session"
    user = None  # the user the session runs as, when not the caller (sway will not run as root)
    screenshooter = None  # a Screenshooter
    no_screenshots = None  # where there is none: why none can be taken, proven on this machine
    keyboard = None  # a Keyboard class

    def __init__(self, root=None, *, sound=False, accessibility=False, log=print):
        self.own_root = root is None
        self.root = os.path.abspath(root or tempfile.mkdtemp(prefix=f"zelk-{self.name}."))
        self.log = log
        self.with_sound = sound
        self.with_accessibility = accessibility
        self.services = []  # (name, Popen): the session's own processes, started in this order
        self.programs = []  # (name, Popen): the programs it runs for the test
        self.runtime = os.path.join(self.root, "run")
        self.home = os.path.join(self.root, "home")
        self.logs = os.path.join(self.root, "logs")
        os.makedirs(self.root, exist_ok=True)
        for folder in (self.runtime, self.home, self.logs):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        if self.user is not None:
            os.chmod(os.path.dirname(self.root), 0o711)
            for folder in (self.root, self.runtime, self.home):
                os.chown(folder, self.user, self.user)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in FOREIGN and not k.startswith("LC_")}
        self.env.update({
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
        })
        self.recordings = os.path.join(self.root, "recordings")
        self.retries = []  # what was tried again, and why: each is reported
        self.bus = None
        self.a11y = None  # the accessibility bus (atspi.AccessibilityBus)
        self.keys = None

    # The session as a whole

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, error, trace):
        died = self.died()
        self.close()
        if died and kind is None:
            raise SetupError(f"{self.name}: session processes ended by themselves: {died}")

    def start(self):
        self.start_bus()
        if self.with_sound:
            self.start_sound()
            self.check_recording()
        if self.with_accessibility:
            self.start_accessibility()
        self.start_display()

    def start_display(self):
        raise NotImplementedError

    def close(self):
        """Ends every process of the session, the programs first, then the session's own, the
        last started first."""
        if self.a11y:
            self.a11y.close()
            self.a11y = None
        if self.bus:
            try:
                self.bus.close_sync(None)
            except GLib.Error:
                pass
            self.bus = None
        for group in (self.programs, self.services):
            while group:
                _, process = group.pop()
                self.end(process)
        self.unmount()
        if self.own_root:
            shutil.rmtree(self.root, ignore_errors=True)

    def unmount(self):
        """Unmounts what the session's services mounted in its folder: the settings portal's
        document store (a FUSE mount in the runtime folder) outlives its process."""
        with open("/proc/self/mounts") as f:
            points = [line.split()[1].replace("\\040", " ") for line in f]
        for point in reversed(points):
            if point.startswith(self.root + os.sep):
                subprocess.run(["umount", "--lazy", point], check=False)

    def died(self):
        """The session processes that ended by themselves."""
        return [name for name, p in self.services if p.poll() is not None]

    def keep_logs(self, folder):
        """Copies the session's logs (each process's output) to a folder."""
        shutil.copytree(self.logs, folder, dirs_exist_ok=True)

    # Processes

    def spawn(self, name, argv, env=None, program=False, **options):
        """Starts a process of the session (or, with program, one the test runs) with its output
        in logs/NAME.log, unless options say where."""
        out = None
        if "stdout" not in options:
            out = open(os.path.join(self.logs, name + ".log"), "ab")
            options.update(stdout=out, stderr=subprocess.STDOUT)
        options.setdefault("stdin", subprocess.DEVNULL)
        options.update(self.as_user())
        try:
            process = subprocess.Popen(argv, env=env or self.env, **options)
        except OSError as error:
            raise SetupError(f"cannot start {name}: {error}")
        finally:
            if out:
                out.close()
        (self.programs if program else self.services).append((name, process))
        return process

    def end(self, process):
        """Ends a process and what it started, each by its id, the children first."""
        if process.poll() is not None:
            return
        for signal_number in (signal.SIGTERM, signal.SIGKILL):
            for pid in descendants(process.pid) + [process.pid]:
                try:
                    os.kill(pid, signal_number)
                except ProcessLookupError:
                    pass
            try:
                process.wait(timeout=5)
                return
            except subprocess.TimeoutExpired:
                continue

    def forget(self, process):
        """Ends a process the test no longer needs and takes it off the session's lists."""
        self.end(process)
        for group in (self.programs, self.services):
            group[:] = [(n, p) for n, p in group if p is not process]

    def as_user(self):
        """What runs a process as the session's user, when not the caller."""
        if self.user is None:
            return {}
        return dict(user=self.user, group=self.user, extra_groups=[])

    def run(self, argv, env=None, timeout=30, check=True, **options):
        options.setdefault("capture_output", True)
        options.update(self.as_user())
        try:
            done = subprocess.run(argv, env=env or self.env, text=True, timeout=timeout,
                                  **options)
        except (OSError, subprocess.TimeoutExpired) as error:
            raise SetupError(f"{' '.join(argv)}: {error}")
        if check and done.returncode != 0:
            raise SetupError(f"{' '.join(argv)} failed ({done.returncode}): "
                             f"{(done.stderr or done.stdout or '').strip()}")
        return done.stdout

    # Programs under test

    def program_env(self, **extra):
        """The environment a login session gives a program, with Qt's accessibility bridge
        switched on where the session has the accessibility bus."""
        env = dict(self.env, **extra)
        if self.with_accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    def start_program(self, name, argv, **env):
        """Starts a program the test runs, in the session's environment and the variables
        given; its output goes to logs/NAME.log."""
        return self.spawn(name, argv, env=self.program_env(**env), program=True)

    def wait_for_window(self, process, what=None, timeout=30):
        """The program's first window, once the desktop shows it."""
        return wait_for(what or f"{process_name(process)}'s window",
                        lambda: self.windows(process.pid), timeout, alive=process)[0]

    def windows(self, pid):
        """The process's windows as the desktop sees them: dicts with at least title, frame
        (x, y, width, height in the desktop's coordinates)."""
        raise NotImplementedError

    # The bus

    def start_bus(self):
        address = "unix:path=" + os.path.join(self.runtime, "bus")
        config = ["--session"]
        if self.user is not None:
            # The test itself, as root, talks to the bus of a session run by another user.
            path = os.path.join(self.root, "bus.conf")
            with open(path, "w") as f:
                f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration '
                        '1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                        "<busconfig><include>/usr/share/dbus-1/session.conf</include>"
                        '<policy context="default"><allow user="root"/></policy></busconfig>\n')
            config = ["--config-file=" + path]
        bus = self.spawn("dbus", ["dbus-daemon", *config, "--address=" + address, "--nofork",
                                  "--nopidfile"])
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.runtime, "bus")),
                 alive=bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        try:
            self.bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        except GLib.Error as error:
            raise SetupError(f"cannot connect to the session bus: {error.message}")

    def call(self, name, path, interface, method, args=None, reply=None, timeout=10000):
        try:
            result = self.bus.call_sync(name, path, interface, method, args,
                                        GLib.VariantType(reply) if reply else None,
                                        Gio.DBusCallFlags.NONE, timeout, None)
        except GLib.Error as error:
            raise SetupError(f"{interface}.{method}: {error.message}")
        return result.unpack() if result is not None else None

    def has_owner(self, name):
        return self.has_owner_on(self.bus, name)

    @staticmethod
    def has_owner_on(bus, name):
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                             GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 10000,
                             None).unpack()[0]

    def gsettings(self, *args):
        return self.run(["gsettings", *args]).strip()

    # Sound

    def start_sound(self):
        """PipeWire with its PulseAudio server; a null sink, the only device, the default."""
        pipewire = self.spawn("pipewire", ["pipewire"])
        wait_for("pipewire", lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")),
                 alive=pipewire)
        self.spawn("wireplumber", ["wireplumber"])
        pulse = self.spawn("pipewire-pulse", ["pipewire-pulse"])
        wait_for("pipewire-pulse",
                 lambda: os.path.exists(os.path.join(self.runtime, "pulse", "native")),
                 alive=pulse)
        wait_for("the sound server to answer",
                 lambda: self.run(["pactl", "info"], check=False) and True)
        self.run(["pactl", "load-module", "module-null-sink", "sink_name=zelk-sink"])
        # The default is wireplumber's to keep: it takes one once it manages the new sink.
        wait_for("the session manager to manage the null sink", lambda: "zelk-sink" in self.run(
            ["pactl", "list", "short", "sinks"]) and self.run(
            ["pactl", "get-default-sink"], check=False).strip() not in ("", "@DEFAULT_SINK@"))
        self.run(["pactl", "set-default-sink", "zelk-sink"])
        wait_for("the null sink as the default",
                 lambda: self.run(["pactl", "get-default-sink"]).strip() == "zelk-sink")

    def record(self, label, action, expect_sound):
        """Records the null sink while action() runs, then: where a sound is expected, until it
        has sounded and ended; else for SILENCE_WINDOW. Returns the recording (sound.Sound),
        kept in the folder `recordings`."""
        path = os.path.join(self.root, f"{os.path.basename(self.root)}-{label}.wav")
        recorder = self.spawn("pw-record-" + label,
                              ["pw-record", "--target", "zelk-sink", "-P",
                               "{ stream.capture.sink=true }", "--format", "s16",
                               "--rate", str(SAMPLE_RATE), "--channels", "1", path])
        # The recorder records once its file holds samples after the header.
        wait_for("the recorder", lambda: os.path.exists(path) and os.path.getsize(path) > 4096,
                 timeout=10, alive=recorder)
        start = len(sound.read_wav(path).samples)
        action()
        if expect_sound:
            # Up to 3 s for the sound to come (a silence is then what the check reports), and
            # until 0.3 s without sound have followed it.
            try:
                wait_for(f"a sound in the recording {label}",
                         lambda: self._ended(path, start), timeout=3)
            except TimedOut:
                pass
        else:
            time.sleep(SILENCE_WINDOW)
        recorder.send_signal(signal.SIGINT)
        try:
            recorder.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        self.forget(recorder)
        os.makedirs(self.recordings, exist_ok=True)
        shutil.copy(path, self.recordings)
        recording = sound.read_wav(path)
        if len(recording.samples) < SAMPLE_RATE * 0.5:
            raise SetupError(f"the recording {label} holds {len(recording.samples)} samples: "
                             "the recorder did not record")
        return recording

    @staticmethod
    def _ended(path, start):
        samples = sound.read_wav(path).samples[start:]
        loud = [i for i, s in enumerate(samples) if s != 0]
        return bool(loud) and len(samples) - loud[-1] > 0.3 * SAMPLE_RATE

    def check_recording(self):
        """Plays a theme sound into the sink and hears it recorded: only then is a silence a
        silence, and a sound like it that sound."""
        heard = self.record("check", lambda: self.run(
            ["pw-play", "--target", "zelk-sink", os.path.join(sound.THEME, "complete.oga")]),
            expect_sound=True)
        likeness = heard.likeness(sound.theme_sound("complete"))
        if heard.peak < 2000 or likeness < 0.9:
            raise SetupError(f"a theme sound played into the sink recorded with peak {heard.peak}"
                             f" and likeness {likeness:.2f}: the recording is deaf")

    # Accessibility

    def start_accessibility(self):
        """The accessibility bus and its registry, before any program: Qt 6.4 registers only
        with a bus that is there when it starts."""
        self.spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately"])
        wait_for("the accessibility bus", lambda: self.has_owner("org.a11y.Bus"))
        self.call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))
        address = self.call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                            None, "(s)")[0]
        self.spawn("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"],
                   env=dict(self.env, AT_SPI_BUS_ADDRESS=address))
        self.a11y = atspi.AccessibilityBus(address)
        wait_for("the accessibility registry", lambda: self.has_owner_on(
            self.a11y.bus, "org.a11y.atspi.Registry"))

    def accessible(self, pid):
        """The program's accessible objects (atspi.Node), depth first; [] when it has not
        registered. A read the program left unanswered is made again, at most twice, and named
        in `retries`."""
        for attempt in range(3):
            try:
                return self.a11y.tree(pid)
            except atspi.Unanswered as error:
                if attempt == 2:
                    raise SetupError(f"AT-SPI: {error}")
                self.retries.append(f"AT-SPI read of process {pid} unanswered ({error}); read "
                                    "again")
                self.log(f"  RETRY {self.retries[-1]}")

    def accessible_text(self, pid, name):
        """The text of the program's field with the accessible name, None if there is none."""
        return next((n.text for n in self.accessible(pid) if n.name == name
                     and n.text is not None), None)

    # Files the desktop reads

    def install_desktop_entry(self, entry, program):
        """A desktop entry, as installed, with Exec naming the program given by its path."""
        folder = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(folder, exist_ok=True)
        with open(entry) as f:
            lines = [("Exec=" + program + line[line.find(" "):] if " " in line
                      else "Exec=" + program) if line.startswith("Exec=") else line
                     for line in f.read().splitlines()]
        target = os.path.join(folder, os.path.basename(entry))
        with open(target, "w") as f:
            f.write("\n".join(lines) + "\n")
        if self.user is not None:
            for path in (os.path.join(self.home, ".local"), os.path.dirname(folder), folder,
                         target):
                os.chown(path, self.user, self.user)
        return target

    # Screenshots

    def screenshot(self, path, area=None):
        """The screen, or an area of it (x, y, width, height in device pixels), into a PNG."""
        whole = os.path.join(self.root, "screen.png")
        if os.path.exists(whole):
            os.remove(whole)
        if not self.screenshooter:
            raise SetupError(f"{self.name} takes no screenshots here")
        self.screenshooter.take(self, whole)
        if not os.path.exists(whole):
            raise SetupError(f"{self.screenshooter.__class__.__name__} took no screenshot")
        gi.require_version("GdkPixbuf", "2.0")
        from gi.repository import GdkPixbuf
        pixbuf = GdkPixbuf.Pixbuf.new_from_file(whole)
        if area:
            x, y, w, h = area
            x, y = max(0, x), max(0, y)
            w, h = min(w, pixbuf.get_width() - x), min(h, pixbuf.get_height() - y)
            pixbuf = pixbuf.new_subpixbuf(x, y, w, h)
        pixbuf.savev(path, "png", [], [])
        return path

    def device_area(self, frame, margin=12):
        """A window's frame and a margin around it in device pixels (what screenshots take)."""
        scale = self.scale()
        x, y, w, h = frame
        return (round((x - margin) * scale), round((y - margin) * scale),
                round((w + 2 * margin) * scale), round((h + 2 * margin) * scale))

    def scale(self):
        """How many device pixels the desktop's coordinates are worth."""
        return 1

    def x11_folder(self):
        """Where X servers put their sockets; Xwayland needs it, as on any desktop."""
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        os.chmod("/tmp/.X11-unix", 0o1777)


# Keys

# evdev key codes of the keys the tests press, by the names xdotool knows them by.
EVDEV = {"Escape": 1, "BackSpace": 14, "Tab": 15, "Return": 28, "ctrl": 29, "shift": 42,
         "alt": 56, "KP_Enter": 96, "Insert": 110, "space": 57}
EVDEV.update({str(d): 2 + (d - 1) % 10 for d in range(10)})
EVDEV.update({c: code for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44))
              for c, code in zip(row, range(first, first + len(row)))})


class Keyboard:
    """Keys as a user presses them: type(text), key(name) and chord(modifier, *names) (the
    modifier held over the keys, as Alt over a menu's letter and its entry's), with the names
    xdotool uses (Escape, Return, Tab, KP_Enter, alt, ctrl, shift, letters, digits)."""

    # A modifier is held this long before and after the key, as a person holds it: a chord
    # pressed within a few milliseconds can reach Qt as a lone modifier press (seen with Orca
    # listening); no event says the modifier has reached the program.
    CHORD_HOLD = 0.15
    CLICK_HOLD = 0.05

    def __init__(self, session):
        self.session = session

    def type(self, text):
        for c in text:
            self.key(c)

    def key(self, name):
        self.send(name, True)
        self.send(name, False)

    def chord(self, modifier, *names):
        self.send(modifier, True)
        time.sleep(self.CHORD_HOLD)
        for name in names:
            self.key(name)
            time.sleep(self.CHORD_HOLD)
        self.send(modifier, False)

    def send(self, name, pressed):
        raise NotImplementedError


class XdotoolKeys(Keyboard):
    def xdotool(self, *args):
        self.session.run(["xdotool", *args])

    def type(self, text):
        # Keys 50 ms apart, as typed by hand: nothing in between to wait for, and xdotool's
        # 12 ms can outrun what a screen reader listening to each key does.
        self.xdotool("type", "--delay", "50", text)

    def key(self, name):
        if len(name) == 1 and not name.isascii():
            # A letter no key of the keyboard's layout makes (as ü, an access key in German):
            # xdotool lends it a key of its own.
            self.xdotool("type", name)
        else:
            self.xdotool("key", name)

    def send(self, name, pressed):
        self.xdotool("keydown" if pressed else "keyup", name)


class WtypeKeys(Keyboard):
    # Each wtype is a new virtual keyboard, and Qt can lose the first key after its keymap
    # arrives: a Shift press and release first, 100 ms before the keys.
    def wtype(self, *args):
        self.session.run(["wtype", "-M", "shift", "-m", "shift", "-s", "100", *args])

    def type(self, text):
        # Keys 20 ms apart within one wtype, as by hand: nothing in between to wait for.
        self.wtype("-d", "20", text)

    def key(self, name):
        self.wtype("-k", name)

    def chord(self, modifier, *names):
        # One wtype for the whole chord: the modifier must be held by one keyboard. Released
        # between the letters, it closes a menu Qt opened on Wayland.
        hold = ["-s", str(int(self.CHORD_HOLD * 1000))]
        keys = [arg for name in names for arg in ["-k", name] + hold]
        self.wtype("-M", modifier, *hold, *keys, "-m", modifier)


class EvdevKeys(Keyboard):
    """Keys by their evdev codes, through a compositor's own input API (send_code)."""

    def send(self, name, pressed):
        if name not in EVDEV:
            raise SetupError(f"no evdev code for the key {name!r}")
        self.session.send_key(EVDEV[name], pressed)


# Screenshots

class Screenshooter:
    """How a desktop's screen is taken into a PNG of its device pixels: take(session, path)."""

    def take(self, session, path):
        raise NotImplementedError


class GnomeShellScreenshot(Screenshooter):
    def take(self, session, path):
        ok, _ = session.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                             "org.gnome.Shell.Screenshot", "Screenshot",
                             GLib.Variant("(bbs)", (False, False, path)), "(bs)")
        if not ok:
            raise SetupError("GNOME Shell took no screenshot")


class Grim(Screenshooter):
    def take(self, session, path):
        session.run(["grim", "-t", "png", path + ".new"])
        os.replace(path + ".new", path)


class Spectacle(Screenshooter):
    def take(self, session, path):
        session.run(["spectacle", "--background", "--nonotify", "--fullscreen", "--output",
                     path], timeout=60)


# The displays

class XvfbSession(Session):
    """An X server with no screen (Xvfb) and, as asked, the openbox window manager."""

    name = "xvfb"
    keyboard = XdotoolKeys

    def __init__(self, root=None, *, window_manager=True, size="1024x768", **options):
        super().__init__(root, **options)
        self.window_manager = window_manager
        self.size = size

    def start_display(self):
        self.x11_folder()
        # Xvfb chooses a free display and writes its number to the pipe once it accepts clients.
        read, write = os.pipe()
        xvfb = self.spawn("Xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   f"{self.size}x24", "-nolisten", "tcp"], pass_fds=[write])
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise SetupError(f"Xvfb started no display (status {xvfb.poll()})")
        self.env["DISPLAY"] = ":" + number
        if self.window_manager:
            # It helps keyboard focus come back after a dialog closes, as on a desktop.
            openbox = self.spawn("openbox", ["openbox", "--sm-disable"])
            wait_for("openbox to manage the screen", lambda: "window id" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), alive=openbox)
        self.keys = self.keyboard(self)

    def windows(self, pid):
        found = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                         check=False).split()
        return [{"id": w, "title": self.run(["xdotool", "getwindowname", w], check=False).strip()}
                for w in found]

    def activate(self, window):
        """Gives the window the focus: through the window manager, as a click does, or set by
        xdotool where there is none."""
        self.run(["xdotool", "windowactivate" if self.window_manager else "windowfocus",
                  "--sync", window["id"]])

    def listen_for_bells(self):
        """An X client that hears every X bell on the display; returns a function that counts
        those heard so far."""
        path = os.path.join(self.root, "bells.txt")
        listener = self.spawn("x-bell-listener",
                              ["/usr/bin/python3", os.path.join(HERE, "x_bell_listener.py")],
                              stdout=open(path, "w"), stderr=subprocess.STDOUT)

        def lines():
            with open(path) as f:
                return f.read().split("\n")

        wait_for("the bell listener", lambda: "ready" in lines(), alive=listener)
        return lambda: sum(line.startswith("bell") for line in lines())


class GnomeSession(Session):
    """GNOME Shell, headless, on Wayland, with Xwayland started on demand. The shell loads a
    probe of the test's own (gnome-shell-probe/) that answers what it knows of its windows."""

    name = "gnome"
    screenshooter = GnomeShellScreenshot()
    keyboard = EvdevKeys
    PROBE = "zelk-test@example.calvenor"
    FRAME_SETTLE = 0.5

    def __init__(self, root=None, *, size=(2048, 1536), **options):
        super().__init__(root, **options)
        self.size = size
        self._scale = 1
        self._logical_layout = False

    # The probe's imports and entry point, in the module system of the shell's release.
    SCRIPT_IMPORTS = "const { Clutter, Gio, GLib, Shell } = imports.gi;\n" \
        "const Main = imports.ui.main;\n"
    SCRIPT_ENTRY = "function init() {\n    return new ProbeExtension();\n}\n"
    MODULE_IMPORTS = "import Clutter from 'gi://Clutter';\nimport Gio from 'gi://Gio';\n" \
        "import GLib from 'gi://GLib';\nimport Shell from 'gi://Shell';\n" \
        "import * as Main from 'resource:///org/gnome/shell/ui/main.js';\n" \
        "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';\n"
    MODULE_ENTRY = "export default class extends Extension {\n" \
        "    enable() {\n        this._probe = new ProbeExtension();\n" \
        "        this._probe.enable();\n    }\n\n" \
        "    disable() {\n        this._probe.disable();\n        this._probe = null;\n" \
        "    }\n}\n"

    @staticmethod
    def release():
        """GNOME Shell's major version."""
        out = subprocess.run(["gnome-shell", "--version"], capture_output=True, text=True,
                             check=True).stdout
        return int(out.split()[-1].split(".")[0])

    def install_probe(self):
        folder = os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "extensions", self.PROBE)
        os.makedirs(folder, exist_ok=True)
        source = os.path.join(HERE, "gnome-shell-probe")
        shutil.copy(os.path.join(source, "metadata.json"), folder)
        with open(os.path.join(source, "probe.js")) as f:
            probe = f.read()
        modules = self.release() >= 45
        with open(os.path.join(folder, "extension.js"), "w") as f:
            f.write((self.MODULE_IMPORTS if modules else self.SCRIPT_IMPORTS) + "\n" + probe
                    + "\n" + (self.MODULE_ENTRY if modules else self.SCRIPT_ENTRY))

    def start_display(self):
        self.install_probe()
        self.gsettings("set", "org.gnome.shell", "enabled-extensions", f"['{self.PROBE}']")
        self.gsettings("set", "org.gnome.shell", "disable-user-extensions", "false")
        self.env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"})
        self.x11_folder()
        # The shell asks the system bus for logind: a bus of its own, where nobody answers.
        system = "unix:path=" + os.path.join(self.runtime, "system_bus")
        bus = self.spawn("system-dbus", ["dbus-daemon", "--session", "--address=" + system,
                                         "--nofork", "--nopidfile"])
        wait_for("the shell's system bus",
                 lambda: os.path.exists(os.path.join(self.runtime, "system_bus")), alive=bus)
        width, height = self.size
        shell = self.spawn("gnome-shell", ["gnome-shell", "--headless", "--wayland",
                                           "--virtual-monitor", f"{width}x{height}"],
                           env=dict(self.env, DBUS_SYSTEM_BUS_ADDRESS=system))
        wait_for("GNOME Shell's Wayland socket",
                 lambda: os.path.exists(os.path.join(self.runtime, "wayland-0")), 60,
                 alive=shell)
        wait_for("GNOME Shell on the bus", lambda: self.has_owner("org.gnome.Shell"), 60,
                 alive=shell)
        wait_for("the shell's probe", lambda: self.has_owner("example.calvenor.ZelkTest"), 30,
                 alive=shell)
        display = self.probe("Getenv", GLib.Variant("(s)", ("DISPLAY",)), "(s)")
        if not display:
            raise SetupError("GNOME Shell made no X display for Xwayland")
        self.env.update({"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": display})
        self.remote = self.call("org.gnome.Mutter.RemoteDesktop",
                                "/org/gnome/Mutter/RemoteDesktop",
                                "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")[0]
        self.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                  "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        self.keys = self.keyboard(self)
        # A new virtual device can lose its first event.
        self.keys.key("shift")
        # The shell answers screenshots only to a caller that owns one of a few names.
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), "(u)")

    def program_env(self, **extra):
        env = super().program_env(**extra)
        xauthority = self.xauthority()
        if xauthority:
            env["XAUTHORITY"] = xauthority
        return env

    def probe(self, method, args=None, reply=None):
        result = self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                           "example.calvenor.ZelkTest", method, args, reply)
        return result[0] if result else None

    def xauthority(self):
        found = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        return found[0] if found else None

    def start_xsettings(self):
        """GNOME's settings daemon for X11 programs: it gives Xwayland the scale as Xft.dpi."""
        daemon = self.spawn("gsd-xsettings", ["/usr/libexec/gsd-xsettings"],
                            env=self.program_env())
        wait_for("GNOME's X settings daemon",
                 lambda: self.has_owner("org.gnome.SettingsDaemon.XSettings"), alive=daemon)
        wait_for("Xft.dpi in the X display's resources", lambda: "Xft.dpi" in self.run(
            ["xprop", "-root", "RESOURCE_MANAGER"], env=self.program_env(), check=False),
            alive=daemon)

    def windows(self, pid=None):
        """The process's windows once shown in full: a window the shell is still animating into
        view takes no clicks on its frame."""
        return [w for w in json.loads(self.probe("Windows", None, "(s)"))
                if (pid is None or w["pid"] == pid) and w["settled"]]

    def activate(self, window):
        """Gives the window the focus, as a click on it would."""
        self.probe("Activate", GLib.Variant("(i)", (window["pid"],)), "(b)")
        wait_for("the window to have the focus",
                 lambda: any(w["focused"] for w in self.windows(window["pid"])), 10)

    def close_window(self, window):
        """Closes the window as its frame's close button does."""
        return self.probe("Close", GLib.Variant("(i)", (window["pid"],)), "(b)")

    def launch(self, entry):
        """Starts a program from its desktop entry (its file name), as the app grid does."""
        if not self.probe("Launch", GLib.Variant("(s)", (entry,)), "(b)"):
            raise SetupError(f"GNOME Shell knows no program {entry}")

    def send_key(self, code, pressed):
        self.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                  "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode",
                  GLib.Variant("(ub)", (code, pressed)))

    def pointer_events(self):
        """The window moves the shell began and ended for presses on a frame."""
        return json.loads(self.probe("PointerEvents", None, "(s)"))

    def double_click(self, x, y, handled=None):
        """Double-clicks on a window's frame, and returns once the shell has handled it, or the
        condition `handled` given holds. Clicks that never reached the frame (now and then the
        first of a session's) are given once more, and named in `retries`."""
        for attempt in range(2):
            before = self.pointer_events()
            self._double_click(x, y)

            def grabbed():
                now = self.pointer_events()
                return now["grabsBegun"] > before["grabsBegun"] \
                    and now["grabsEnded"] == now["grabsBegun"]

            try:
                # On a frame the first press begins a window move, which its release ends.
                wait_for("the shell to handle the clicks on the frame", handled or grabbed, 5)
                break
            except TimedOut as timeout:
                if attempt:
                    raise
                under = self.probe("ActorAt", GLib.Variant("(ii)", (x, y)), "(s)")
                self.retries.append(f"a double-click at {x},{y} never reached the frame "
                                    f"({timeout}; under the pointer: {under}); clicked again")
                self.log(f"  RETRY {self.retries[-1]}")
        # The second click comes to the frame through Xwayland, after the first: no event says
        # it has been handled when it changes nothing (a double-click on the title bar of a
        # window that cannot be maximised).
        time.sleep(self.FRAME_SETTLE)

    def click(self, x, y):
        """Clicks once at a place of the screen, as a hand does."""
        self._point_at(x, y)
        self._press_and_release()

    def _point_at(self, x, y):
        # A warp moves the pointer without a motion event, and the surface under it learns of
        # it only at the next: a step of one pixel after it, as a hand moves.
        self.probe("WarpPointer", GLib.Variant("(ii)", (x - 1, y)))
        self.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                  "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerMotionRelative",
                  GLib.Variant("(dd)", (1.0, 0.0)))
        wait_for("the pointer to get there", lambda: self.call(
            "example.calvenor.ZelkTest", "/example/calvenor/ZelkTest", "example.calvenor.ZelkTest",
            "Pointer", None, "(ii)") == (x, y), 10)

    def _press_and_release(self):
        for pressed in (True, False):
            self.call("org.gnome.Mutter.RemoteDesktop", self.remote,
                      "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerButton",
                      GLib.Variant("(ib)", (0x110, pressed)))
            # As a person clicks: the shell tells a click from a drag and a double-click
            # from two clicks by the time between the events it gets.
            time.sleep(self.keyboard.CLICK_HOLD)

    def _double_click(self, x, y):
        self._point_at(x, y)
        for _ in range(2):
            self._press_and_release()

    def scale(self):
        # GNOME 43 lays the monitors out in their pixels, whatever their scale; GNOME 48's
        # headless monitors are laid out in logical pixels, the scale's share of them.
        return self._scale if self._logical_layout else 1

    def set_scale(self, scale):
        serial, monitors, _, _ = self.call(
            "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
            "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
        (connector, _, _, _), modes, _ = monitors[0]
        current = [m for m in modes if m[6].get("is-current")]
        if not current:
            raise SetupError("the virtual monitor has no current mode")
        mode = current[0]
        if not any(abs(s - scale) < 1e-6 for s in mode[5]):
            raise SetupError(f"mode {mode[0]} does not offer scale {scale}: {mode[5]}")
        self.call("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
                  "org.gnome.Mutter.DisplayConfig", "ApplyMonitorsConfig",
                  GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                               (serial, 1, [(0, 0, float(scale), 0, True,
                                             [(connector, mode[0], {})])], {})))
        wait_for(f"the monitor at scale {scale}", lambda: abs(self.call(
            "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
            "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")[2][0][2] - scale)
            < 1e-6, 10)
        properties = self.call(
            "org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig", "GetCurrentState", None,
            "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")[3]
        self._scale = scale
        self._logical_layout = properties.get("layout-mode") == 1


class SwaySession(Session):
    """sway, headless, with Xwayland. sway refuses to run as root: the session runs as nobody."""

    name = "sway"
    user = 65534
    screenshooter = Grim()
    keyboard = WtypeKeys
    OUTPUT = "HEADLESS-1"

    def __init__(self, root=None, *, size=(1280, 800), **options):
        super().__init__(root, **options)
        self.size = size

    def start_display(self):
        width, height = self.size
        config = os.path.join(self.root, "sway.config")
        with open(config, "w") as f:
            f.write(f"output {self.OUTPUT} resolution {width}x{height} scale 1\n"
                    "xwayland enable\n")
        self.env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "sway"})
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1")
        before = set(glob.glob(os.path.join(self.runtime, "wayland-*")))
        self.x11_folder()
        sway = self.spawn("sway", ["sway", "-c", config], env=env)
        socket = wait_for("sway's Wayland socket", lambda: [
            s for s in glob.glob(os.path.join(self.runtime, "wayland-*"))
            if s not in before and not s.endswith(".lock")], 60, alive=sway)[0]
        ipc = wait_for("sway's IPC socket",
                       lambda: glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock")),
                       alive=sway)[0]
        self.env.update({"WAYLAND_DISPLAY": os.path.basename(socket), "SWAYSOCK": ipc})
        wait_for("sway to answer", lambda: self.run(["swaymsg", "-t", "get_version"],
                                                    check=False), alive=sway)
        # The X display sway made for Xwayland, from a program sway starts.
        out = os.path.join(self.root, "sway-display")
        self.run(["swaymsg", "exec", f"printenv DISPLAY > {out}.new && mv {out}.new {out}"])
        wait_for("sway's DISPLAY", lambda: os.path.exists(out), 10, alive=sway)
        with open(out) as f:
            display = f.read().strip()
        if not display:
            raise SetupError("sway made no X display for Xwayland")
        self.env["DISPLAY"] = display
        self.keys = self.keyboard(self)

    def tree(self):
        return json.loads(self.run(["swaymsg", "-t", "get_tree", "-r"]))

    def windows(self, pid=None):
        """The process's windows, with the frame (title bar included) in layout coordinates and
        their stacking order among the floating windows."""
        found = []

        def walk(node):
            for stack, child in enumerate(node.get("floating_nodes", [])):
                child["stack"] = stack
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                if child.get("pid") and (pid is None or child["pid"] == pid):
                    r, deco = child["rect"], child.get("deco_rect", {}).get("height", 0)
                    child.update(title=child.get("name"), app=child.get("app_id"),
                                 frame=[r["x"], r["y"] - deco, r["width"], r["height"] + deco])
                    found.append(child)
                walk(child)

        walk(self.tree())
        return found

    def activate(self, window):
        self.run(["swaymsg", f"[con_id={window['id']}]", "focus"])
        wait_for("the window to have the focus",
                 lambda: any(w["focused"] for w in self.windows(window["pid"])), 10)

    def close_window(self, window):
        """Asks the window to close, as sway's own close binding does."""
        self.run(["swaymsg", f"[con_id={window['id']}]", "kill"])
        return True

    def scale(self):
        outputs = json.loads(self.run(["swaymsg", "-t", "get_outputs", "-r"]))
        return next(o["scale"] for o in outputs if o["name"] == self.OUTPUT)

    def set_scale(self, scale):
        self.run(["swaymsg", "output", self.OUTPUT, "scale", str(scale)])
        wait_for(f"the output at scale {scale}", lambda: self.scale() == scale, 10)


class KWinSession(Session):
    """KWin, headless (--virtual), with Xwayland, started as a Plasma login starts it. Keys and
    the pointer go through KWin's fake-input protocol by a small client (kwin_fake_input.c,
    built with the tests); KWin scripts tell what KWin thinks of a window."""

    name = "kwin"
    screenshooter = Spectacle()
    keyboard = EvdevKeys

    def __init__(self, root=None, *, fake_input, size=(1024, 768), scale=1, **options):
        super().__init__(root, **options)
        self.fake_input = fake_input
        self.size = size
        self._scale = scale
        self.scripts = 0

    @staticmethod
    def release(kwin):
        """The major version of the KWin given by its path: Plasma's, which a session names in
        KDE_SESSION_VERSION."""
        out = subprocess.run([kwin, "--version"], capture_output=True, text=True,
                             check=True).stdout
        return int(out.split()[-1].split(".")[0])

    def start_display(self):
        if not self.fake_input or not os.path.exists(self.fake_input):
            raise SetupError(f"no fake-input client for KWin ({self.fake_input!r}): the build "
                             "makes it where plasma-wayland-protocols is installed")
        self.x11_folder()
        # kwin_wayland carries a file capability, which a container refuses to run: a plain
        # copy, first in PATH, for the wrapper to start.
        bin_folder = os.path.join(self.root, "bin")
        os.makedirs(bin_folder, exist_ok=True)
        binary = shutil.copy(shutil.which("kwin_wayland", path="/usr/bin"), bin_folder)
        # KWin runs a program once Wayland and Xwayland are up, with their variables: this one
        # writes them down.
        started = os.path.join(self.root, "kwin-environment")
        script = os.path.join(self.root, "kwin-started.sh")
        with open(script, "w") as f:
            f.write(f"#!/bin/sh\nenv > {started}.new && mv {started}.new {started}\n")
        os.chmod(script, 0o755)
        self.env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "KDE",
                         "KDE_FULL_SESSION": "true",
                         "KDE_SESSION_VERSION": str(self.release(binary))})
        self.allow_fake_input()
        width, height = self.size
        kwin = self.spawn("kwin", ["kwin_wayland_wrapper", "--virtual", "--xwayland",
                                   "--width", str(width), "--height", str(height),
                                   "--scale", str(self._scale), script],
                          env=dict(self.env, PATH=bin_folder + ":" + self.env["PATH"],
                                   QT_LOGGING_RULES="kwin_scripting.debug=true"))
        wait_for("KWin's Wayland and X displays", lambda: os.path.exists(started), 60,
                 alive=kwin)
        with open(started) as f:
            variables = dict(line.split("=", 1) for line in f.read().splitlines()
                             if "=" in line)
        for name in ("WAYLAND_DISPLAY", "DISPLAY", "XAUTHORITY"):
            if not variables.get(name):
                raise SetupError(f"KWin started its session without {name}")
            self.env[name] = variables[name]
        wait_for("KWin on the bus", lambda: self.has_owner("org.kde.KWin"), 30, alive=kwin)
        # KWin 6 takes screenshots only when it composites with OpenGL, which needs a GPU's
        # render node; without one it draws with QPainter and has none to give. Only that
        # excuses a session without screenshots.
        if not self.call("org.kde.KWin", "/Effects", "org.kde.kwin.Effects", "isEffectSupported",
                         GLib.Variant("(s)", ("screenshot",)), "(b)")[0]:
            nodes = glob.glob("/dev/dri/renderD*")
            if nodes:
                raise SetupError(f"KWin offers no screenshots, though {nodes[0]} is a render "
                                 "node it could composite with")
            self.screenshooter = None
            self.no_screenshots = "KWin without OpenGL: no render node (/dev/dri/renderD*)"
        self.start_fake_input()
        self.keys = self.keyboard(self)

    def allow_fake_input(self):
        """Names the fake-input client in a desktop entry, as KWin asks before it offers the
        protocol. KWin 6 reads the entries from KService's cache, made here as a login makes it."""
        folder = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "zelk-test-fake-input.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Zelk test keys\nNoDisplay=true\n"
                    f"Exec={os.path.abspath(self.fake_input)}\n"
                    "X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n")
        if shutil.which("kbuildsycoca6"):
            # The cache holds the programs a menu lists: Plasma's menu lists all of them.
            menus = os.path.join(self.env["XDG_CONFIG_HOME"], "menus")
            os.makedirs(menus, exist_ok=True)
            with open(os.path.join(menus, "applications.menu"), "w") as f:
                f.write("<Menu><Name>Applications</Name><DefaultAppDirs/>"
                        "<Include><All/></Include></Menu>\n")
            self.run(["kbuildsycoca6", "--noincremental"], timeout=60)

    def start_fake_input(self):
        """The fake-input client; it says "ready" once KWin has let it in."""
        self.input = self.spawn("kwin-fake-input", [os.path.abspath(self.fake_input)],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=open(os.path.join(self.logs, "kwin-fake-input.log"), "ab"),
                                text=True, bufsize=1)
        if self.input.stdout.readline().strip() != "ready":
            raise SetupError("KWin did not let the fake-input client in (see its log)")

    def fake(self, *event):
        self.input.stdin.write(" ".join(str(v) for v in event) + "\n")
        if self.input.stdout.readline().strip() != "ok":
            raise SetupError(f"the fake-input client failed on {event}")

    def send_key(self, code, pressed):
        self.fake("key", code, int(pressed))

    def click(self, x, y):
        self.fake("move", x, y)
        self.fake("button", 0x110, 1)
        self.fake("button", 0x110, 0)

    def script(self, body):
        """Runs a KWin script; what it passes to report(text) is returned, a string each."""
        self.scripts += 1
        token = f"zelktest{self.scripts}"
        path = os.path.join(self.root, token + ".js")
        with open(path, "w") as f:
            f.write(f'function report(text) {{ print("{token} " + text); }}\n'
                    f'{self.SCRIPT_PRELUDE}\n{body}\n'
                    f'print("{token}-done");\n')
        log = os.path.join(self.logs, "kwin.log")
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                  GLib.Variant("(ss)", (path, token)), "(i)")
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "start")

        def lines():
            with open(log, errors="replace") as f:
                return f.read().splitlines()

        wait_for(f"KWin to run its script {token}",
                 lambda: any(line.endswith(f"{token}-done") for line in lines()), 10)
        self.call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                  GLib.Variant("(s)", (token,)), "(b)")
        marker = f"js: {token} "
        return [line.split(marker, 1)[1] for line in lines() if marker in line]

    # KWin 6 renamed the scripts' clients windows: what the scripts below call, on either.
    SCRIPT_PRELUDE = """
    function allWindows() {
        return workspace.windowList ? workspace.windowList() : workspace.clientList();
    }
    function activateWindow(w) {
        if ("activeWindow" in workspace)
            workspace.activeWindow = w;
        else
            workspace.activeClient = w;
    }"""

    WINDOWS = """
    const clients = allWindows();
    for (let i = 0; i < clients.length; i++) {
        const c = clients[i];
        const g = c.frameGeometry;
        report(JSON.stringify({pid: c.pid, title: c.caption, app: c.desktopFileName,
            frame: [g.x, g.y, g.width, g.height],
            canMaximize: c.maximizable, canMinimize: c.minimizable, closeable: c.closeable,
            resizeable: c.resizeable, decorated: !c.noBorder, focused: c.active,
            stack: c.stackingOrder, transientFor: c.transientFor ? c.transientFor.caption : null,
            id: c.internalId.toString()}));
    }"""

    def windows(self, pid=None):
        return [w for w in (json.loads(line) for line in self.script(self.WINDOWS))
                if pid is None or w["pid"] == pid]

    def activate(self, window):
        self.script(f"""const clients = allWindows();
            for (let i = 0; i < clients.length; i++)
                if (clients[i].internalId.toString() == "{window['id']}")
                    activateWindow(clients[i]);""")
        wait_for("the window to have the focus",
                 lambda: any(w["focused"] for w in self.windows(window["pid"])), 10)

    def close_window(self, window):
        self.script(f"""const clients = allWindows();
            for (let i = 0; i < clients.length; i++)
                if (clients[i].internalId.toString() == "{window['id']}")
                    clients[i].closeWindow();""")
        return True

    def scale(self):
        return self._scale
