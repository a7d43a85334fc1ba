#!/usr/bin/python3
"""How long a screen reader's question for the rectangle of a one-line box's
whole text holds the program: the rounding box filled by pastes with 10,000
and then 30,000 sevens, as a user does, and asked over the accessibility bus
(a reader's flat review or a magnifier asks so). Prints the wall time of the
question and the program's CPU time for it.

    reader_extents_bench.py NUMERION_EXECUTABLE
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app"))
import desktop  # noqa: E402
from desktop import descendants, fail, wait_for  # noqa: E402


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def keys(*names, repeat=1):
    subprocess.run(["xdotool", "key", "--delay", "20", "--repeat", str(repeat), *names], check=True)


def inside(args, home):
    import pyatspi
    from gi.repository import Atspi

    Atspi.set_timeout(600000, 600000)  # the question may take minutes before the mend
    desktop.enable_accessibility()
    program = desktop.Program(args[0], home)
    try:
        window = program.window("NUMERION – kalkulator")
        box = next((c for c in descendants(window)
                    if c.getRole() == pyatspi.ROLE_TEXT and c.name == "liczba miejsc po przecinku"), None)
        if box is None:
            fail("the rounding box on the bus")
        box.queryComponent().grabFocus()
        wait_for("the rounding box to have the keys", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        text = box.queryText()
        keys("End", "shift+Home")
        keys("7", repeat=10)
        wait_for("ten sevens", lambda: text.getText(0, -1) == "7" * 10)
        keys("shift+Home", "ctrl+c", "End")
        for total, pastes in ((10000, 999), (30000, 2)):
            keys("ctrl+v", repeat=pastes)
            wait_for(f"{total} sevens", lambda: text.characterCount == total, deadline_s=600)
            pid = program.process.pid
            cpu = cpu_seconds(pid)
            start = time.monotonic()
            x, y, w, h = text.getRangeExtents(0, total, pyatspi.DESKTOP_COORDS)
            took = time.monotonic() - start
            print(f"{total} characters: the whole range's rectangle {x},{y} {w}x{h} "
                  f"answered in {took * 1000:.0f} ms, the program's CPU {(cpu_seconds(pid) - cpu) * 1000:.0f} ms",
                  flush=True)
            keys("shift+Home", "ctrl+c", "End")
        return 0
    finally:
        program.end()


if __name__ == "__main__":
    desktop.run(inside, __doc__, 1)
