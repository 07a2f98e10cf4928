#!/usr/bin/python3
"""Reads a program as a screen reader does, over AT-SPI, on the session given by the
environment (DBUS_SESSION_BUS_ADDRESS). A process of its own: AT-SPI keeps to the first bus it
met, and a test may go through several sessions.

  atspi_client.py apps                      the names of the registered applications, a line each
  atspi_client.py tree PID                  the accessible objects of the application with that
                                            process id, as JSON: [role, name, description, text,
                                            states] depth first; [] when it has not registered
  atspi_client.py edit PID FIELD TEXT       writes TEXT into the field named FIELD through its
                                            editable-text interface
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def applications():
    desktop = Atspi.get_desktop(0)
    desktop.set_cache_mask(Atspi.Cache.NONE)
    found = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
    return [app for app in found if app is not None]


def application(pid):
    return next((app for app in applications() if app.get_process_id() == pid), None)


def walk(node, depth=0):
    if node is None or depth > 16:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def text_of(node):
    return Atspi.Text.get_text(node, 0, -1) if node.get_text_iface() else None


STATES = {Atspi.StateType.SHOWING: "showing", Atspi.StateType.FOCUSED: "focused",
          Atspi.StateType.ACTIVE: "active", Atspi.StateType.MODAL: "modal"}


def states_of(node):
    states = node.get_state_set()
    return [name for state, name in STATES.items() if states.contains(state)]


def main():
    command = sys.argv[1]
    if command == "apps":
        print("\n".join(app.get_name() or "" for app in applications()))
        return 0
    app = application(int(sys.argv[2]))
    if command == "tree":
        print(json.dumps([] if app is None else [
            [node.get_role_name(), node.get_name(), node.get_description(), text_of(node),
             states_of(node)]
            for node in walk(app)]))
        return 0
    if command == "edit":
        name, text = sys.argv[3:5]
        fields = [node for node in walk(app) if node.get_name() == name
                  and node.get_editable_text_iface()] if app else []
        if not fields:
            print(f"no editable field named {name!r}", file=sys.stderr)
            return 1
        Atspi.EditableText.set_text_contents(fields[0], text)
        return 0
    print(f"no command {command!r}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
