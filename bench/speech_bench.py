#!/usr/bin/python3
"""What a screen reader's user waits for, with the distribution's Orca beside
the program (tests/app/desktop.py: a private session bus, an Xvfb, openbox):

- "=" that adds a history entry: from the key to Orca's sentence of the
  answer, and the program's CPU until Orca is done with it;
- a word move (Ctrl+Right, then Ctrl+Left back) in a 1,000-character
  expression: the program's CPU until Orca is done with it.

Two programs (the build before a change and the one after, or one twice) run
in turn, round after round, beside the same Orca, so that both meet the same
machine. Prints each figure's median and how many samples it has.

    speech_bench.py NUMERION_BEFORE NUMERION_AFTER

BENCH_ROUNDS (default 5) rounds of BENCH_SAMPLES (default 3) samples each.
"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app"))
import desktop  # noqa: E402
from desktop import fail, wait_for  # noqa: E402

MAIN = "NUMERION – kalkulator"
ROUNDS = int(os.environ.get("BENCH_ROUNDS", "5"))
SAMPLES = int(os.environ.get("BENCH_SAMPLES", "3"))
QUIET_S = 0.3  # the program used no CPU this long: Orca is done asking
LONG = ("12+34*56-" * 112)[:1000]


def cpu_ns(pid):
    """The CPU every thread of the process has used."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def quiet_cpu(*pids, cap_s=10):
    """The first process's CPU once none of them used any for QUIET_S (or
    after `cap_s`, for a process that never rests)."""
    last, since, start = [cpu_ns(p) for p in pids], time.monotonic(), time.monotonic()
    while time.monotonic() - since < QUIET_S and time.monotonic() - start < cap_s:
        time.sleep(0.02)
        now = [cpu_ns(p) for p in pids]
        if now != last:
            last, since = now, time.monotonic()
    return last[0]


class Heard:
    """Orca's sentences from now on, read as Orca writes them."""

    def __init__(self, orca):
        self.file = open(orca.debug, encoding="utf-8", errors="replace")
        self.file.seek(0, os.SEEK_END)
        self.rest = ""

    def wait(self, what, test, deadline_s=60):
        """The time Orca wrote a sentence that passes `test`."""
        end = time.monotonic() + deadline_s
        while time.monotonic() < end:
            chunk = self.file.read()
            if not chunk:
                time.sleep(0.002)
                continue
            lines = (self.rest + chunk).split("\n")
            self.rest = lines.pop()
            for line in lines:
                said = desktop.SAID.search(line)
                if said and test(said.group(1)):
                    return time.monotonic()
        fail(f"timed out waiting for {what}")


def inside(args, home):
    import pyatspi

    args = [os.path.abspath(a) for a in args]

    desktop.enable_accessibility()
    wm = desktop.start_window_manager(home)
    orca = desktop.Orca(home)
    orca.start()
    figures = {name: {"equals_ms": [], "equals_cpu_ms": [], "word_cpu_ms": []} for name in ("before", "after")}

    def focused_in(window):
        for c in desktop.descendants(window):
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                return c
        return None

    def text_of(box):
        return box.queryText().getText(0, -1)

    def one_round(name, executable):
        mark = orca.mark()
        program = desktop.Program(executable, home)
        try:
            pid = program.process.pid
            main = program.window(MAIN)
            orca.wait_said("Orca to say the main window", lambda s: MAIN in s, mark)
            expression = wait_for("the expression to have the keys", lambda: focused_in(main))
            desktop.type_keys("1", "plus")
            wait_for("1+ in the expression", lambda: text_of(expression) == "1+")
            for i in range(SAMPLES):
                digit = str(i + 1)
                mark = orca.mark()
                desktop.type_keys(digit)
                orca.wait_said(f"Orca to echo {digit}", lambda s: s.strip() == digit, mark)
                quiet_cpu(pid, orca.process.pid)
                heard, cpu = Heard(orca), cpu_ns(pid)
                start = time.monotonic()
                desktop.type_keys("Return")
                answer = f"wynik: {1 + int(digit)}"
                said = heard.wait(f"Orca to say {answer}", lambda s: answer in s)
                figures[name]["equals_ms"].append((said - start) * 1000)
                figures[name]["equals_cpu_ms"].append((quiet_cpu(pid, orca.process.pid) - cpu) / 1e6)
                desktop.type_keys("BackSpace")
            desktop.type_keys("BackSpace", "BackSpace")
            wait_for("the expression to be empty", lambda: text_of(expression) == "")
            subprocess.run(["xdotool", "type", "--delay", "2", LONG], check=True)
            wait_for("the long expression typed", lambda: text_of(expression) == LONG, 300)
            # Orca echoes each character typed, long after the keys.
            quiet_cpu(pid, orca.process.pid, cap_s=300)
            desktop.type_keys("ctrl+Home")
            quiet_cpu(pid, orca.process.pid)
            for _ in range(SAMPLES):
                for key in ("ctrl+Right", "ctrl+Left"):
                    mark, cpu = orca.mark(), cpu_ns(pid)
                    desktop.type_keys(key)
                    orca.wait_said(f"Orca to say the word {key} moved to", lambda s: "control" not in s, mark)
                    figures[name]["word_cpu_ms"].append((quiet_cpu(pid, orca.process.pid) - cpu) / 1e6)
        finally:
            program.end()
            desktop.on_failure.remove(program.show)

    try:
        for r in range(ROUNDS):
            for name, executable in (("before", args[0]), ("after", args[1])):
                one_round(name, executable)
            print(f"round {r + 1} of {ROUNDS} done", flush=True)
        for what, unit in (("equals_ms", "'=' to Orca's answer, ms"), ("equals_cpu_ms", "'=' program CPU, ms"),
                           ("word_cpu_ms", "word move program CPU, ms")):
            b, a = figures["before"][what], figures["after"][what]
            print(f"{unit}: before {statistics.median(b):.1f} (n={len(b)}), after {statistics.median(a):.1f} "
                  f"(n={len(a)}), after/before {statistics.median(a) / statistics.median(b):.2f}", flush=True)
        return 0
    finally:
        orca.end()
        desktop.stop(wm, "openbox")


if __name__ == "__main__":
    desktop.run(inside, __doc__, 2)
