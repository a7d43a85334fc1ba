"""A desktop of a test's own, where the program meets a screen reader: an Xvfb
that chooses its own display number, a private session bus (dbus-run-session)
with the desktop's accessibility bus switched on, optionally openbox and the
distribution's screen reader Orca, and a home with settings and runtime
folders of its own, so nothing of the machine's user is read or written.

A test script calls `run(inside, ...)`: outside, it makes the home and the
display and runs the script again inside the session bus; inside, it calls
`inside(args, home)`. Every wait is for a state, with a deadline; nothing
sleeps a fixed time.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 60  # a sanitized build on a loaded machine

failures = []
# What a failure shows besides its message: the program's state and output.
on_failure = []


def fail(message):
    print("FAIL:", message, flush=True)
    for show in on_failure:
        show()
    sys.exit(1)


def expect(condition, message):
    if not condition:
        print("FAIL:", message, flush=True)
        failures.append(message)
    return condition


def check_failures():
    if failures:
        fail("; ".join(failures))


def wait_for(what, probe, deadline_s=DEADLINE_S):
    """Polls `probe` until it returns something true; fails with `what`."""
    end = time.monotonic() + deadline_s
    last_error = None
    while time.monotonic() < end:
        try:
            value = probe()
            if value:
                return value
        except Exception as e:  # the tree changes under a client while a window appears
            last_error = e
        time.sleep(0.05)
    fail(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


# ---- outside: the home, the display, the session bus ----

def start_display(log):
    """An X server on a display number it chooses itself, so that test
    programs starting side by side never take the same one. It never resets:
    a server resets as its last client leaves (the accessibility bus's
    launcher, for one), and refuses whoever connects meanwhile."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stdout=log, stderr=subprocess.STDOUT)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not start")
    return server, ":" + number


def run(inside, usage, nargs):
    """The script's main: `script ARGS...` runs `inside(ARGS, home)` in a
    desktop of its own and exits with its status."""
    if len(sys.argv) >= 2 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2:-1], sys.argv[-1]))
    if len(sys.argv) != 1 + nargs:
        print(usage)
        sys.exit(2)
    sys.exit(_outside(sys.argv[1:]))


def _outside(args):
    home = tempfile.mkdtemp(prefix="numerion-a11y-")
    xlog = open(os.path.join(home, "xvfb.log"), "w")
    server, display = start_display(xlog)
    try:
        env = dict(os.environ)
        env["DISPLAY"] = display
        env["HOME"] = home
        for var, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_DATA_HOME", "data"), ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(home, sub)
            os.makedirs(path, mode=0o700)
            env[var] = path
        for var in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                    "XDG_CONFIG_DIRS", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "SPEECHD_ADDRESS"):
            env.pop(var, None)
        script = os.path.abspath(sys.argv[0])
        run = subprocess.run(["dbus-run-session", "--", sys.executable, script, "--inside", *args, home], env=env)
        if run.returncode != 0:
            xlog.flush()
            state = "running" if server.poll() is None else f"ended with {server.returncode}"
            with open(xlog.name) as f:
                print(f"the X server on {display}: {state}; it wrote: {f.read()[-2000:]!r}", flush=True)
        return run.returncode
    finally:
        server.terminate()
        server.wait()
        xlog.close()
        shutil.rmtree(home, ignore_errors=True)


# ---- inside: the accessibility bus, the window manager, the program ----

def a11y_status(*args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           *args], capture_output=True, text=True)


def enable_accessibility():
    """As a desktop does when a screen reader runs: the bus launcher is started
    on the session bus and says accessibility is on, which the toolkits read."""
    a11y_status("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                "variant:boolean:true")
    wait_for("the accessibility bus to say it is enabled",
             lambda: "boolean true" in a11y_status("org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
                                                   "string:IsEnabled").stdout)


def start_window_manager(home):
    """openbox on the test's display, once it manages the screen."""
    log = open(os.path.join(home, "openbox.log"), "w")
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=subprocess.STDOUT)

    def managing():
        if wm.poll() is not None:
            fail(f"openbox ended with {wm.returncode}")
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
        return "window id" in out

    wait_for("openbox to manage the screen", managing)
    return wm


def stop(process, name):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        print(f"{name} did not end; killed", flush=True)
        process.kill()
        process.wait()


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def type_keys(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


class Program:
    """The program, started in a working folder of the home, its output kept
    for a failure's report."""

    def __init__(self, executable, home):
        import pyatspi
        self.pyatspi = pyatspi
        work = os.path.join(home, "work")
        os.makedirs(work, exist_ok=True)
        self.log = open(os.path.join(home, "numerion.log"), "w")
        self.process = subprocess.Popen([executable], cwd=work, stdout=self.log, stderr=subprocess.STDOUT)
        on_failure.append(self.show)

    def show(self):
        print("the program:", "running" if self.process.poll() is None else f"ended with {self.process.returncode}")
        self.log.flush()
        with open(self.log.name) as f:
            print(f.read()[-4000:], flush=True)

    def application(self):
        """The program on the accessibility bus, once it is there."""
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None
        return wait_for("the program on the accessibility bus", find)

    def window(self, name):
        """The program's window of that name, shown."""
        app = self.application()

        def shown():
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.name == name and w.getState().contains(self.pyatspi.STATE_SHOWING):
                    return w
            return None
        return wait_for(f"the window {name!r} on the screen", shown)

    def end(self):
        stop(self.process, "the program")
        self.log.close()


# ---- the screen reader ----

# A sentence, then the voice it is said in: one, or a list of them (a
# capital's higher pitch, an item's own voice).
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{[^{}]*\}|\[[^\[\]]*\])?$", re.M)


class Orca:
    """The distribution's screen reader, with its settings in the home and
    every sentence it says written to its debug file (also with no sound
    device). Started afresh when it gives up a slow start."""

    READY = "registering keystroke listener"
    GAVE_UP = "TIMEOUT"

    def __init__(self, home):
        self.home = home
        self.prefs = os.path.join(home, "orca")
        os.makedirs(self.prefs, exist_ok=True)
        # Orca writes its debug file in blocks; its own customizations, read
        # from the settings folder at start, make it write line by line, and
        # give a loaded machine more time before Orca calls itself hung.
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w") as f:
            f.write("import orca.debug, orca.settings\n"
                    "orca.settings.timeoutTime = 60\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        # Orca will not start beside another Orca of the same user, even one
        # in another session bus: tests side by side each have their own.
        shim = os.path.join(home, "orca-bin")
        os.makedirs(shim, exist_ok=True)
        with open(os.path.join(shim, "pgrep"), "w") as f:
            f.write("#!/bin/sh\n# no other Orca in this session\nexit 1\n")
        os.chmod(os.path.join(shim, "pgrep"), 0o755)
        self.env = dict(os.environ, PATH=shim + os.pathsep + os.environ["PATH"])
        self.process = None
        self.starts = 0
        on_failure.append(self.show)

    def start(self):
        """Starts Orca and waits until it listens to the keys; starts it again
        when it gives up, ends, or takes longer than the deadline."""
        for attempt in range(3):
            self.starts += 1
            self.debug = os.path.join(self.home, f"orca-{self.starts}.log")
            self.out = open(os.path.join(self.home, f"orca-{self.starts}.out"), "w")
            self.process = subprocess.Popen(["orca", "-u", self.prefs, f"--debug-file={self.debug}"],
                                            stdout=self.out, stderr=subprocess.STDOUT, env=self.env)
            end = time.monotonic() + DEADLINE_S
            state = None
            while state is None:
                state = self._started() or ("no keystroke listener in time" if time.monotonic() > end else None)
                time.sleep(0.05)
            if state == "ready":
                return
            print(f"Orca's start failed ({state}); starting it again", flush=True)
            stop(self.process, "Orca")
            self.out.close()
        fail("Orca did not start in three attempts")

    def _started(self):
        text = self._text()
        if self.GAVE_UP in text:
            return "it gave up: TIMEOUT"
        if self.process.poll() is not None:
            return f"it ended with {self.process.returncode}"
        return "ready" if self.READY in text else None

    def _text(self):
        try:
            with open(self.debug, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said(self):
        """Every sentence said so far, in order."""
        return [m.group(1) for m in SAID.finditer(self._text())]

    def mark(self):
        return len(self.said())

    def wait_said(self, what, test, since):
        """The sentences said after `since` once one of them passes `test`."""
        def look():
            if self.GAVE_UP in self._text():
                fail("Orca gave up (TIMEOUT) while the test ran")
            new = self.said()[since:]
            return new if any(test(s) for s in new) else None
        return wait_for(what, look)

    def show(self):
        if self.process is None:
            return
        print("Orca:", "running" if self.process.poll() is None else f"ended with {self.process.returncode}")
        print("what Orca said:", self.said()[-30:], flush=True)

    def end(self):
        stop(self.process, "Orca")
        if self.process is not None:
            self.out.close()
