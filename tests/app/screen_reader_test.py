#!/usr/bin/python3
"""The program as a screen reader reads it: the desktop's accessibility bus
(at-spi2-core) in a private session bus, the program started on an Xvfb of
its own, and a real AT-SPI client (pyatspi) reading and acting.

    screen_reader_test.py NUMERION_EXECUTABLE

Every wait is for a state, with a deadline; nothing sleeps a fixed time.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE_S = 60  # a sanitized build on a loaded machine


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


def start_display():
    """An X server on a display number it chooses itself, so that test
    programs starting side by side never take the same one."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not start")
    return server, ":" + number


def outside_session(executable):
    """Runs this script again inside its own session bus and on its own
    display, with the desktop's settings and runtime files in a folder of its
    own."""
    home = tempfile.mkdtemp(prefix="numerion-a11y-")
    server, display = start_display()
    try:
        env = dict(os.environ)
        env["DISPLAY"] = display
        for var, sub in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_DATA_HOME", "data"), ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(home, sub)
            os.makedirs(path, mode=0o700)
            env[var] = path
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        run = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inside", executable, home],
                             env=env)
        return run.returncode
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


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


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def inside_session(executable, home):
    import pyatspi

    enable_accessibility()
    work = os.path.join(home, "work")
    os.makedirs(work)
    log = open(os.path.join(home, "numerion.log"), "w")
    program = subprocess.Popen([executable], cwd=work, stdout=log, stderr=subprocess.STDOUT)

    def show_program():
        print("the program:", "running" if program.poll() is None else f"ended with {program.returncode}")
        log.flush()
        with open(log.name) as f:
            print(f.read()[-4000:], flush=True)

    on_failure.append(show_program)
    try:
        def the_program():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == program.pid:
                    return app
            return None

        app = wait_for("the program on the accessibility bus", the_program)

        def main_window():
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.name == "NUMERION – kalkulator" and \
                        w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            return None

        window = wait_for("the main window, named for what it is, on the screen", main_window)
        print(f"main window: role {window.getRoleName()!r}, name {window.name!r}", flush=True)
        expect(window.getRole() == pyatspi.ROLE_FRAME, "the main window is a frame")

        controls = list(descendants(window))

        def find(role, name):
            found = [c for c in controls if c.getRole() == role and c.name == name]
            expect(len(found) >= 1, f"a control of role {role} named {name!r}")
            return found[0] if found else None

        # Where a control stands in the window, from the screen's coordinates
        # (Qt's window coordinates give the window's corner as the size).
        corner = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

        def at_place(role, x, y, w, h):
            for c in controls:
                if c.getRole() == role:
                    e = c.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    if (e.x - corner.x, e.y - corner.y, e.width, e.height) == (x, y, w, h):
                        return c
            return None

        # What a reader lands on, walking what shows as a reader does: every
        # control offered to the keys has a name a person understands, and no
        # hidden text (the history's "Combo1", under the expression) is read.
        def shown_to_reader(node):
            for child in node:
                if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                    yield child
                    yield from shown_to_reader(child)

        def understood(name):
            if name in ("Combo1", "Command1"):
                return False
            return any(ch.isalnum() for ch in name) or (len(name) == 1 and name in "+-*/^\u221a=.,()!%")

        offered = 0
        for c in shown_to_reader(window):
            if c.getState().contains(pyatspi.STATE_FOCUSABLE):
                offered += 1
                expect(understood(c.name), f"a focusable {c.getRoleName()} named {c.name!r}")
            try:
                text = c.queryText().getText(0, -1)
            except NotImplementedError:
                continue
            expect(text != "Combo1", f"{c.name!r} reads the hidden \"Combo1\"")
        print(f"{offered} controls offered to the keys", flush=True)

        sin = find(pyatspi.ROLE_PUSH_BUTTON, "sin")
        close = at_place(pyatspi.ROLE_PUSH_BUTTON, 312, 622, 43, 35)
        expect(close is not None, "the close key at its place")
        result = find(pyatspi.ROLE_TEXT, "wynik")
        expression = find(pyatspi.ROLE_TEXT, "działanie")
        grad = find(pyatspi.ROLE_RADIO_BUTTON, "grad")
        clear = find(pyatspi.ROLE_PUSH_BUTTON, "kasuj wszystko")
        if failures:
            fail("; ".join(failures))
        print(f"sin key: {sin.getRoleName()!r} named {sin.name!r}", flush=True)
        print(f"close key: {close.getRoleName()!r} named {close.name!r}", flush=True)
        print(f"result box: {result.getRoleName()!r} named {result.name!r}", flush=True)
        expect(close.name == "koniec", f"the close key is named for what it does, not {close.name!r}")
        expect(result.getState().contains(pyatspi.STATE_READ_ONLY) or
               not result.getState().contains(pyatspi.STATE_EDITABLE), "the result box is read-only")

        def text_of(box):
            return box.queryText().getText(0, -1)

        def do(control, action):
            a = control.queryAction()
            names = [a.getName(i) for i in range(a.nActions)]
            if action not in names:
                fail(f"{control.name!r} offers {names}, not {action!r}")
            a.doAction(names.index(action))

        def type_keys(*keys):
            subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

        wait_for("the expression box to have the keys", lambda: expression.getState().contains(pyatspi.STATE_FOCUSED))
        type_keys("2", "plus", "3", "Return")
        wait_for("2+3 to read 5 in the result box", lambda: text_of(result) == "5")
        print(f"after 2+3 and Enter the result box reads {text_of(result)!r}", flush=True)

        do(grad, "Toggle")
        wait_for("grad to be chosen", lambda: grad.getState().contains(pyatspi.STATE_CHECKED))
        do(clear, "Press")
        wait_for("C to clear the expression", lambda: text_of(expression) == "")
        do(sin, "Press")
        wait_for("sin to be inserted", lambda: text_of(expression) != "")
        type_keys("1", "0", "0", "Return")
        wait_for("the result of sin 100 in the result box", lambda: text_of(result) not in ("", "5"))
        print(f"grad, sin, 100 and Enter: the expression reads {text_of(expression)!r}, "
              f"the result box {text_of(result)!r}", flush=True)
        expect(text_of(result) == "1", f"sin 100 in grads reads 1, not {text_of(result)!r}")
        if failures:
            fail("; ".join(failures))
        print("PASS", flush=True)
        return 0
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        log.close()


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "--inside":
        sys.exit(inside_session(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outside_session(os.path.abspath(sys.argv[1])))
