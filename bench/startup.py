#!/usr/bin/env python3
"""Start-up time of the program: from launch to its window shown.

Each run launches the program with Qt's painting log on and takes the time of the last time
its window was flushed to the screen before it stayed unchanged for a second: with nothing
loaded that is the first paint of the window, with an event file given it is the paint that
shows the event. The program is then ended. Reports the median and the spread of the runs.

    bench/startup.py build/bench/src/app/quorvane              # nothing loaded
    bench/startup.py build/bench/src/app/quorvane --file E.sbk  # also with the file given

Each --file adds one case, started as `quorvane FILE`. The window draws offscreen unless
QT_QPA_PLATFORM says otherwise (e.g. xcb under xvfb-run).
"""

import argparse
import os
import re
import selectors
import statistics
import subprocess
import sys
import tempfile
import time

FLUSHED = b"qt.widgets.painting: Flushing top level"
# A flush of one rectangle no larger than this many pixels is the text cursor of the focused
# field blinking, every half second for as long as the window is open: it shows nothing new,
# and counting it the window would never stay unchanged.
BLINK_AREA = 32 * 32
ONE_RECTANGLE = re.compile(rb"QRegion\(-?\d+,-?\d+ (\d+)x(\d+)\)")
# How long the window must stay unchanged after a flush to count as shown.
SETTLED = 1.0
# A run that shows nothing in this time has failed.
GIVE_UP = 30.0


def shows_something(line):
    if not line.startswith(FLUSHED):
        return False
    rectangle = ONE_RECTANGLE.search(line)
    return rectangle is None or int(rectangle[1]) * int(rectangle[2]) > BLINK_AREA


def time_to_shown(program, args):
    # Each run starts as on a first start, with settings and recovery copies in a folder of its
    # own: none is left in the user's, nor offered back by a run killed before.
    with tempfile.TemporaryDirectory() as home:
        return time_to_shown_with(program, args, home)


def time_to_shown_with(program, args, home):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env["QT_LOGGING_RULES"] = "qt.widgets.painting=true"
    env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    env["XDG_CACHE_HOME"] = os.path.join(home, "cache")
    started = time.monotonic()
    child = subprocess.Popen([program, *args], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    selector = selectors.DefaultSelector()
    selector.register(child.stderr, selectors.EVENT_READ)
    last_flush = None
    pending = b""
    try:
        while True:
            now = time.monotonic()
            if last_flush is not None and now - last_flush >= SETTLED:
                return last_flush - started
            if now - started > GIVE_UP:
                raise RuntimeError(f"no window shown within {GIVE_UP:.0f} s")
            wait = SETTLED if last_flush is None else SETTLED - (now - last_flush)
            if not selector.select(timeout=max(wait, 0.001)):
                continue
            chunk = os.read(child.stderr.fileno(), 1 << 16)
            if not chunk:
                if last_flush is not None:
                    return last_flush - started
                raise RuntimeError(f"the program ended with status {child.wait()} before "
                                   "showing its window")
            read_at = time.monotonic()
            pending += chunk
            *lines, pending = pending.split(b"\n")
            if any(shows_something(line) for line in lines):
                last_flush = read_at
    finally:
        selector.close()
        child.kill()
        child.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the quorvane program to start")
    parser.add_argument("--file", action="append", default=[],
                        help="also time `quorvane FILE` (repeatable)")
    parser.add_argument("--runs", type=int, default=11)
    options = parser.parse_args()

    cases = [("nothing loaded", [])]
    cases += [(f"with {os.path.basename(path)}", [path]) for path in options.file]
    for name, args in cases:
        times = [time_to_shown(options.program, args) * 1000 for _ in range(options.runs)]
        print(f"{name}: median {statistics.median(times):.1f} ms, "
              f"min {min(times):.1f} ms, max {max(times):.1f} ms over {len(times)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
