"""Prints, as JSON, the accessible objects (role, name) of the application with the given
process id, as a screen reader finds them over AT-SPI; nothing found prints []."""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def main():
    pid = int(sys.argv[1])
    Atspi.init()
    found = []
    deadline = time.monotonic() + 20
    while not found and time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        desktop.set_cache_mask(Atspi.Cache.NONE)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != pid:
                continue

            def walk(o, depth=0):
                if o is None or depth > 12:
                    return
                found.append([o.get_role_name(), o.get_name()])
                for j in range(o.get_child_count()):
                    walk(o.get_child_at_index(j), depth + 1)

            walk(app)
        if not found:
            time.sleep(0.5)
    print(json.dumps(found))


main()
