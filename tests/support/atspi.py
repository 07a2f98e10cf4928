"""Reads a program as a screen reader does, over AT-SPI: the accessibility bus's own D-Bus
interfaces, called directly. (libatspi, which screen readers use, handles the programs' events
while it waits for an answer, and can deadlock on them when a program sends many.)"""
from gi.repository import Gio, GLib

REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
ACCESSIBLE = "org.a11y.atspi.Accessible"
# AT-SPI's state numbers (AtspiStateType) of the states the tests look at.
STATES = {1: "active", 12: "focused", 16: "modal", 25: "showing"}
CALL_TIMEOUT = 5000  # ms


class Unanswered(Exception):
    """A call the program left unanswered."""


class Node:
    """An object of a program's accessibility tree."""

    def __init__(self, role, name, description, text, states):
        self.role, self.name, self.description, self.text = role, name, description, text
        self.states = set(states)

    def __repr__(self):
        return f"{self.role} {self.name!r}"


class AccessibilityBus:
    def __init__(self, address):
        try:
            self.bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        except GLib.Error as error:
            raise Unanswered(f"cannot connect to the accessibility bus: {error.message}")

    def close(self):
        try:
            self.bus.close_sync(None)
        except GLib.Error:
            pass

    def call(self, where, interface, method, args=None, reply=None):
        name, path = where
        try:
            result = self.bus.call_sync(name, path, interface, method, args,
                                        GLib.VariantType(reply) if reply else None,
                                        Gio.DBusCallFlags.NONE, CALL_TIMEOUT, None)
        except GLib.Error as error:
            raise Unanswered(f"{name} {path} {interface}.{method}: {error.message}")
        return result.unpack()

    def children(self, where):
        return self.call(where, ACCESSIBLE, "GetChildren", None, "(a(so))")[0]

    def applications(self):
        """The registered applications: (bus name, path) of each root, and its process id."""
        found = []
        for app in self.children(REGISTRY):
            pid = self.call(("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                            "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                            GLib.Variant("(s)", (app[0],)), "(u)")[0]
            found.append((app, pid))
        return found

    def application_names(self):
        return [self.property(app, "Name") for app, _ in self.applications()]

    def application(self, pid):
        return next((app for app, p in self.applications() if p == pid), None)

    def property(self, where, name):
        # One by one, as screen readers ask: Qt 6.4's bridge takes GetAll for a Get and
        # crashes the program on the argument it lacks.
        return self.call(where, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (ACCESSIBLE, name)), "(v)")[0]

    def node(self, where):
        role = self.call(where, ACCESSIBLE, "GetRoleName", None, "(s)")[0]
        interfaces = self.call(where, ACCESSIBLE, "GetInterfaces", None, "(as)")[0]
        bits = self.call(where, ACCESSIBLE, "GetState", None, "(au)")[0]
        states = [name for number, name in STATES.items()
                  if number // 32 < len(bits) and bits[number // 32] & (1 << number % 32)]
        text = None
        if "org.a11y.atspi.Text" in interfaces:
            text = self.call(where, "org.a11y.atspi.Text", "GetText",
                             GLib.Variant("(ii)", (0, -1)), "(s)")[0]
        return Node(role, self.property(where, "Name"), self.property(where, "Description"),
                    text, states), interfaces

    def tree(self, pid):
        """The accessible objects of the application with the process id, depth first; [] when
        it has not registered."""
        app = self.application(pid)
        found = []

        def walk(where, depth):
            node, _ = self.node(where)
            found.append(node)
            if depth < 16:
                for child in self.children(where):
                    walk(child, depth + 1)

        if app:
            walk(app, 0)
        return found

    def edit(self, pid, name, text):
        """Writes text into the program's field with the accessible name, through its
        editable-text interface, as assistive technology can."""
        app = self.application(pid)

        def find(where):
            node, interfaces = self.node(where)
            if node.name == name and "org.a11y.atspi.EditableText" in interfaces:
                return where
            return next((w for w in map(find, self.children(where)) if w), None)

        field = find(app) if app else None
        if not field:
            raise Unanswered(f"no editable field named {name!r}")
        return self.call(field, "org.a11y.atspi.EditableText", "SetTextContents",
                         GLib.Variant("(s)", (text,)), "(b)")[0]
