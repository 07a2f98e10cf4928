"""Headless desktop sessions for the desktops stage: a private runtime folder, session bus and
sound server (a PipeWire null sink, recorded), then GNOME Shell (with Xwayland) or sway on top.

Every process started here is remembered and ended by its own id, its children first, when the
session ends, whether its steps passed or not. A step that cannot be set up raises SetupError:
the stage fails on it, it never counts as a silence or a pass.
"""
import array
import glob
import json
import math
import os
import shutil
import signal
import struct
import subprocess
import time
import wave

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
EXTENSION_UUID = "zelk-test@example.calvenor"
SAMPLE_RATE = 48000


class SetupError(Exception):
    """The session could not be set up: the stage fails, whatever the checks would have said."""


def wait_for(what, test, timeout=30.0, step=0.1, alive=None):
    """Polls test() until it returns a true value, which is returned; SetupError after timeout,
    or at once when the process `alive` has ended."""
    deadline = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if alive is not None and alive.poll() is not None:
            raise SetupError(f"{what}: the process ended ({alive.returncode})")
        if time.monotonic() > deadline:
            raise SetupError(f"timed out waiting for {what}")
        time.sleep(step)


def children_of(pid):
    """The ids of every living descendant of a process, deepest first."""
    parents = {}
    for stat in glob.glob("/proc/[0-9]*/stat"):
        try:
            with open(stat) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            parents.setdefault(int(fields[1]), []).append(int(stat.split("/")[2]))
        except (OSError, IndexError, ValueError):
            continue
    found = []

    def walk(p):
        for child in parents.get(p, []):
            walk(child)
            found.append(child)

    walk(pid)
    return found


def peak_of(path):
    """The largest absolute 16-bit sample of a WAV file, and its number of frames."""
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise SetupError(f"{path}: {w.getsampwidth() * 8}-bit samples, expected 16")
        frames = w.getnframes()
        samples = array.array("h", w.readframes(frames))
    return (max((abs(s) for s in samples), default=0), frames)


def write_tone(path, seconds=0.5, frequency=440, amplitude=8000):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        n = int(seconds * SAMPLE_RATE)
        w.writeframes(b"".join(struct.pack("<h", int(amplitude * math.sin(2 * math.pi * frequency * i
                                                                          / SAMPLE_RATE)))
                               for i in range(n)))


def qt_platform(pid):
    """The platform plugin the running process loaded, read from its memory map."""
    with open(f"/proc/{pid}/maps") as f:
        maps = f.read()
    loaded = [name for name, library in (("xcb", "libqxcb.so"), ("wayland", "libqwayland-"),
                                          ("offscreen", "libqoffscreen.so"))
              if library in maps]
    if len(loaded) != 1:
        raise SetupError(f"process {pid}: platform plugins loaded: {loaded or 'none'}")
    return loaded[0]


class Session:
    """A runtime folder, a home, a session bus and a recorded null sink."""

    name = "session"
    user = None  # the user id the session runs as, when not the caller's

    def __init__(self, root, log):
        self.root = root
        self.log = log
        self.processes = []  # (name, Popen), in the order started
        self.runtime = os.path.join(root, "run")
        self.home = os.path.join(root, "home")
        self.logs = os.path.join(root, "logs")
        os.makedirs(root, exist_ok=True)
        for folder in (self.runtime, self.home, self.logs):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        if self.user is not None:
            os.chmod(os.path.dirname(root), 0o711)
            for folder in (root, self.runtime, self.home):
                os.chown(folder, self.user, self.user)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
        }
        self.bus = None

    # Processes

    def spawn(self, name, argv, env=None, **kwargs):
        out = open(os.path.join(self.logs, name + ".log"), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdout=out,
                                       stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                       user=self.user, group=self.user, extra_groups=[]
                                       if self.user is not None else None, **kwargs)
        except OSError as error:
            raise SetupError(f"cannot start {name}: {error}")
        finally:
            out.close()
        self.processes.append((name, process))
        return process

    def end(self, name, process):
        """Ends a process and what it started, each by its id."""
        if process.poll() is not None:
            return
        for pid in children_of(process.pid) + [process.pid]:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            for pid in children_of(process.pid) + [process.pid]:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            process.wait(timeout=5)

    def close(self):
        """Ends every process of the session, the last started first."""
        if self.bus:
            try:
                self.bus.close_sync(None)
            except GLib.Error:
                pass
            self.bus = None
        while self.processes:
            name, process = self.processes.pop()
            self.end(name, process)

    def run(self, argv, env=None, timeout=30, check=True):
        done = subprocess.run(argv, env=env or self.env, capture_output=True, text=True,
                              timeout=timeout, user=self.user, group=self.user,
                              extra_groups=[] if self.user is not None else None)
        if check and done.returncode != 0:
            raise SetupError(f"{' '.join(argv)} failed ({done.returncode}): "
                             f"{done.stderr.strip() or done.stdout.strip()}")
        return done.stdout

    def died(self):
        """Names of the session's processes that ended by themselves."""
        return [name for name, p in self.processes if p.poll() is not None]

    # The bus and the sound server

    def x11_folder(self):
        """Where X servers put their sockets; Xwayland needs it, as on any desktop."""
        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        os.chmod("/tmp/.X11-unix", 0o1777)

    def start_bus(self):
        address = "unix:path=" + os.path.join(self.runtime, "bus")
        config = ["--session"]
        if self.user is not None:
            # The stage itself, as root, talks to the bus of a session that runs as another user.
            path = os.path.join(self.root, "bus.conf")
            with open(path, "w") as f:
                f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration '
                        '1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                        "<busconfig><include>/usr/share/dbus-1/session.conf</include>"
                        '<policy context="default"><allow user="root"/></policy></busconfig>\n')
            config = ["--config-file=" + path]
        self.spawn("dbus", ["dbus-daemon", *config, "--address=" + address, "--nofork",
                            "--nopidfile"])
        wait_for("the session bus", lambda: os.path.exists(os.path.join(self.runtime, "bus")))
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
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (name,)), "(b)")[0]

    def start_sound(self):
        self.spawn("pipewire", ["pipewire"])
        wait_for("pipewire", lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")))
        self.spawn("wireplumber", ["wireplumber"])
        self.spawn("pipewire-pulse", ["pipewire-pulse"])
        wait_for("pipewire-pulse",
                 lambda: os.path.exists(os.path.join(self.runtime, "pulse", "native")))
        wait_for("the sound server to answer",
                 lambda: self.run(["pactl", "info"], check=False) and True)
        self.run(["pactl", "load-module", "module-null-sink", "sink_name=zelk-sink"])
        self.run(["pactl", "set-default-sink", "zelk-sink"])
        wait_for("the null sink as the default",
                 lambda: self.run(["pactl", "get-default-sink"]).strip() == "zelk-sink")

    def record(self, label, action, seconds=1.5):
        """Records the null sink while action() runs and for `seconds` after; returns the peak."""
        path = os.path.join(self.root, f"{self.name}-{label}.wav")
        recorder = self.spawn("pw-record-" + label,
                              ["pw-record", "--target", "zelk-sink", "-P",
                               "{ stream.capture.sink=true }", "--format", "s16",
                               "--rate", str(SAMPLE_RATE), "--channels", "1", path])
        # The recorder is running once its file holds more than a header.
        wait_for("the recorder", lambda: os.path.exists(path) and os.path.getsize(path) > 4096,
                 timeout=10)
        action()
        time.sleep(seconds)
        recorder.send_signal(signal.SIGINT)
        try:
            recorder.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        self.end("pw-record-" + label, recorder)
        self.processes.remove(("pw-record-" + label, recorder))
        peak, frames = peak_of(path)
        if frames < seconds * SAMPLE_RATE * 0.8:
            raise SetupError(f"the recording {label} holds {frames} frames, too few for "
                             f"{seconds} s: the recorder did not record")
        return peak

    def check_recording(self):
        """Plays a tone into the sink and sees it recorded: only then is a silence a silence."""
        tone = os.path.join(self.root, "tone.wav")
        write_tone(tone)
        peak = self.record("tone", lambda: self.run(["pw-play", "--target", "zelk-sink", tone]))
        if peak < 4000:
            raise SetupError(f"a test tone recorded with peak {peak}: the recording is deaf")
        return peak

    def start_accessibility(self):
        """The accessibility bus, before the program: Qt 6.4 registers only with a bus there."""
        self.spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately"])
        wait_for("the accessibility bus", lambda: self.has_owner("org.a11y.Bus"))
        self.call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))

    def accessible_tree(self, pid):
        """What a screen reader finds of the process (AT-SPI): a list of (role, name)."""
        out = self.run(["/usr/bin/python3", os.path.join(HERE, "atspi_tree.py"), str(pid)],
                       check=False, timeout=60)
        try:
            return json.loads(out)
        except ValueError:
            return []

    def gsettings(self, *args):
        return self.run(["gsettings", *args]).strip()

    def install_desktop_entry(self, entry, zelk):
        """The program's desktop entry, as installed, with Exec naming the build's program."""
        folder = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(folder, exist_ok=True)
        with open(entry) as f:
            text = f.read().replace("Exec=zelk", "Exec=" + zelk)
        with open(os.path.join(folder, os.path.basename(entry)), "w") as f:
            f.write(text)


class GnomeSession(Session):
    """GNOME Shell 43, headless, on Wayland with Xwayland started on demand."""

    name = "gnome"

    def start(self, width, height):
        self.start_bus()
        self.start_sound()
        ext = os.path.join(self.env["XDG_DATA_HOME"], "gnome-shell", "extensions", EXTENSION_UUID)
        shutil.copytree(os.path.join(HERE, "shell-extension"), ext, dirs_exist_ok=True)
        self.gsettings("set", "org.gnome.shell", "enabled-extensions", f"['{EXTENSION_UUID}']")
        self.gsettings("set", "org.gnome.shell", "disable-user-extensions", "false")
        self.env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"})
        self.start_accessibility()
        self.x11_folder()
        # The shell asks the system bus for logind: a bus of its own, where nobody answers.
        system = "unix:path=" + os.path.join(self.runtime, "system_bus")
        self.spawn("system-dbus", ["dbus-daemon", "--session", "--address=" + system, "--nofork",
                                   "--nopidfile"])
        wait_for("the shell's system bus",
                 lambda: os.path.exists(os.path.join(self.runtime, "system_bus")))
        shell = self.spawn("gnome-shell", ["gnome-shell", "--headless", "--wayland",
                                           "--virtual-monitor", f"{width}x{height}"],
                           env=dict(self.env, DBUS_SYSTEM_BUS_ADDRESS=system))
        wait_for("GNOME Shell's Wayland socket",
                 lambda: os.path.exists(os.path.join(self.runtime, "wayland-0")), timeout=60,
                 alive=shell)
        wait_for("GNOME Shell on the bus", lambda: self.has_owner("org.gnome.Shell"), timeout=60,
                 alive=shell)
        wait_for("the shell's probe (the stage's extension)",
                 lambda: self.has_owner("example.calvenor.ZelkTest"), timeout=30, alive=shell)
        display = self.shell_env("DISPLAY")
        if not display:
            raise SetupError("GNOME Shell made no X display for Xwayland")
        self.env.update({"WAYLAND_DISPLAY": "wayland-0", "DISPLAY": display})
        self.keyboard = self.call("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                                  "org.gnome.Mutter.RemoteDesktop", "CreateSession", None, "(o)")[0]
        self.call("org.gnome.Mutter.RemoteDesktop", self.keyboard,
                  "org.gnome.Mutter.RemoteDesktop.Session", "Start")
        # A new virtual device can lose its first event.
        self.key(42, True)
        self.key(42, False)
        self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), "(u)")

    def shell_env(self, name):
        """A variable of the shell's own environment (mutter sets DISPLAY there)."""
        return self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                         "example.calvenor.ZelkTest", "Getenv", GLib.Variant("(s)", (name,)),
                         "(s)")[0]

    def start_xsettings(self):
        """GNOME's settings daemon for X11 programs: it gives Xwayland the scale as Xft.dpi."""
        env = dict(self.env)
        if self.xauthority():
            env["XAUTHORITY"] = self.xauthority()
        daemon = self.spawn("gsd-xsettings", ["/usr/libexec/gsd-xsettings"], env=env)
        wait_for("GNOME's X settings daemon",
                 lambda: self.has_owner("org.gnome.SettingsDaemon.XSettings"), alive=daemon)
        time.sleep(1)

    def shell_pid(self):
        for name, process in self.processes:
            if name == "gnome-shell":
                return process.pid
        raise SetupError("no GNOME Shell")

    def xauthority(self):
        found = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        return found[0] if found else None

    def windows(self, pid=None):
        out = self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                        "example.calvenor.ZelkTest", "Windows", None, "(s)")[0]
        return [w for w in json.loads(out) if pid is None or w["pid"] == pid]

    def activate(self, pid):
        """Gives the process's window the focus, as a click on it would."""
        return self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                         "example.calvenor.ZelkTest", "Activate", GLib.Variant("(i)", (pid,)),
                         "(b)")[0]

    def close_window(self, pid):
        """Closes the process's window as its frame's close button does."""
        return self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                         "example.calvenor.ZelkTest", "Close", GLib.Variant("(i)", (pid,)),
                         "(b)")[0]

    def key(self, code, pressed):
        self.call("org.gnome.Mutter.RemoteDesktop", self.keyboard,
                  "org.gnome.Mutter.RemoteDesktop.Session", "NotifyKeyboardKeycode",
                  GLib.Variant("(ub)", (code, pressed)))

    def press(self, *codes):
        """Presses and releases keys (evdev codes) one after another."""
        for code in codes:
            self.key(code, True)
            time.sleep(0.03)
            self.key(code, False)
            time.sleep(0.05)

    def double_click(self, x, y):
        self.call("example.calvenor.ZelkTest", "/example/calvenor/ZelkTest",
                  "example.calvenor.ZelkTest", "WarpPointer", GLib.Variant("(ii)", (x, y)))
        time.sleep(0.2)
        for _ in range(2):
            for pressed in (True, False):
                self.call("org.gnome.Mutter.RemoteDesktop", self.keyboard,
                          "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerButton",
                          GLib.Variant("(ib)", (0x110, pressed)))
                time.sleep(0.04)

    def screenshot(self, path, area, scale=1):
        """The area (stage pixels) into a PNG; the shell takes the area in pixels / scale and
        gives the picture in pixels."""
        x, y, w, h = (round(v / scale) for v in area)
        ok, _ = self.call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                          "org.gnome.Shell.Screenshot", "ScreenshotArea",
                          GLib.Variant("(iiiibs)", (x, y, w, h, False, path)), "(bs)")
        if not ok or not os.path.exists(path):
            raise SetupError(f"GNOME Shell took no screenshot into {path}")

    def set_scale(self, scale):
        serial, monitors, _, _ = self.call("org.gnome.Mutter.DisplayConfig",
                                           "/org/gnome/Mutter/DisplayConfig",
                                           "org.gnome.Mutter.DisplayConfig", "GetCurrentState",
                                           None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})")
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


class SwaySession(Session):
    """sway, headless, with Xwayland. sway refuses to run as root: the session runs as nobody."""

    name = "sway"
    user = 65534

    def start(self, width, height):
        self.start_bus()
        self.start_sound()
        config = os.path.join(self.root, "sway.config")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {width}x{height} scale 1\n"
                    "xwayland enable\n")
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   XDG_SESSION_TYPE="wayland", XDG_CURRENT_DESKTOP="sway")
        self.env.update({"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "sway"})
        self.start_accessibility()
        before = set(glob.glob(os.path.join(self.runtime, "wayland-*")))
        self.x11_folder()
        sway = self.spawn("sway", ["sway", "-c", config], env=env)
        socket = wait_for("sway's Wayland socket", lambda: [
            s for s in glob.glob(os.path.join(self.runtime, "wayland-*"))
            if s not in before and not s.endswith(".lock")], timeout=60, alive=sway)[0]
        ipc = wait_for("sway's IPC socket",
                       lambda: glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock")),
                       alive=sway)[0]
        self.env.update({"WAYLAND_DISPLAY": os.path.basename(socket), "SWAYSOCK": ipc})
        wait_for("sway to answer", lambda: self.run(["swaymsg", "-t", "get_version"],
                                                    check=False))
        display = self.x_display()
        if not display:
            raise SetupError("sway made no X display for Xwayland")
        self.env["DISPLAY"] = display

    def x_display(self):
        """The X display sway made for Xwayland, read from a program sway starts."""
        out = os.path.join(self.root, "sway-display")
        self.run(["swaymsg", "exec", f"printenv DISPLAY > {out}.new && mv {out}.new {out}"])
        wait_for("sway's DISPLAY", lambda: os.path.exists(out), timeout=10)
        with open(out) as f:
            return f.read().strip() or None

    def tree(self):
        return json.loads(self.run(["swaymsg", "-t", "get_tree", "-r"]))

    def windows(self, pid=None):
        found = []

        def walk(node):
            if node.get("pid") and (pid is None or node["pid"] == pid):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.tree())
        return found

    def type(self, *args):
        # Each wtype is a new virtual keyboard, and Qt can lose the first key after its keymap
        # arrives: a Shift press and release first, then the keys, 20 ms apart.
        self.run(["wtype", "-M", "shift", "-m", "shift", "-s", "100", "-d", "20", *args])

    def screenshot(self, path, area, scale=1):
        """The area (layout coordinates) into a PNG of its pixels at the output's scale."""
        x, y, w, h = area
        taken = os.path.join(self.root, os.path.basename(path))
        self.run(["grim", "-g", f"{x},{y} {w}x{h}", taken])
        shutil.copyfile(taken, path)

    def set_scale(self, scale):
        self.run(["swaymsg", "output", "HEADLESS-1", "scale", str(scale)])

    def centre(self, pid):
        self.run(["swaymsg", f"[pid={pid}]", "move", "position", "center"])

    def close_window(self, pid):
        """Asks the process's window to close, as sway's own close binding does."""
        self.run(["swaymsg", f"[pid={pid}]", "kill"])
        return True
