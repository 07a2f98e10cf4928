#!/usr/bin/python3
"""Listens for the X bell on the display in $DISPLAY, as an X client that asks the X keyboard
extension for its bell events: prints "ready" once it listens, then "bell WINDOW" for each bell
rung (by XBell or the core Bell request, from any client), flushed at once."""
import ctypes
import sys

XKB_USE_CORE_KEYBOARD = 0x0100
XKB_BELL_NOTIFY = 8
XKB_BELL_NOTIFY_MASK = 1 << XKB_BELL_NOTIFY


class BellEvent(ctypes.Structure):
    """XkbBellNotifyEvent, padded to the size of an XEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("time", ctypes.c_ulong),
                ("xkb_type", ctypes.c_int), ("device", ctypes.c_uint),
                ("percent", ctypes.c_int), ("pitch", ctypes.c_int), ("duration", ctypes.c_int),
                ("bell_class", ctypes.c_int), ("bell_id", ctypes.c_int), ("name", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("event_only", ctypes.c_int),
                ("pad", ctypes.c_long * 24)]


def main():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(BellEvent)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("x_bell_listener: cannot open the display")
    opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    major, minor = ctypes.c_int(1), ctypes.c_int(0)
    if not x.XkbQueryExtension(display, ctypes.byref(opcode), ctypes.byref(event_base),
                               ctypes.byref(error_base), ctypes.byref(major),
                               ctypes.byref(minor)):
        sys.exit("x_bell_listener: the display has no X keyboard extension")
    x.XkbSelectEvents(display, XKB_USE_CORE_KEYBOARD, XKB_BELL_NOTIFY_MASK, XKB_BELL_NOTIFY_MASK)
    x.XSync(display, 0)
    print("ready", flush=True)
    event = BellEvent()
    while True:
        x.XNextEvent(display, ctypes.byref(event))
        if event.type == event_base.value and event.xkb_type == XKB_BELL_NOTIFY:
            print(f"bell {event.window:#x}", flush=True)


if __name__ == "__main__":
    main()
