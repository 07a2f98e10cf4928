"""The one way the tests that drive a real program wait: for an event, polled, with a limit
and a message that says what did not come."""
import os
import time


class SetupError(Exception):
    """A part of the test's setting could not be set up: the test fails, whatever its checks
    said."""


class TimedOut(AssertionError):
    """What was waited for did not come."""


def wait_for(what, condition, timeout=30.0, alive=None, tell=None):
    """Polls condition() until it returns a true value, and returns that. TimedOut after timeout
    seconds, or at once when the process `alive` (a Popen) has ended; its message names what was
    awaited and adds what tell() returns, if given (what was seen instead)."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if alive is not None and alive.poll() is not None:
            raise TimedOut(f"waiting for {what}: {process_name(alive)} ended with status "
                           f"{alive.returncode}" + (f"; {tell()}" if tell else ""))
        if time.monotonic() > deadline:
            raise TimedOut(f"gave up after {timeout:g} s waiting for {what}"
                           + (f"; {tell()}" if tell else ""))
        time.sleep(0.1)


def process_name(process):
    args = process.args
    return os.path.basename(args[0] if isinstance(args, (list, tuple)) else str(args))
