#!/usr/bin/python3
"""What a screen reader hears of the program without asking: every event the
program sends on the accessibility bus, as an AT-SPI client listening to all of
them receives it (desktop.py: a private session bus, an Xvfb and openbox).

    reader_events_test.py NUMERION_EXECUTABLE

- From its start to its first idle second after the main window shows, the
  program sends at most 100 events, all of windows that were on the screen:
  the windows it makes ahead send none.
- A switch with an F-key sends at most 100 events too: those of the window that
  shows, which says it is active; of the window that goes, only that it went
  and lost the keys.
- A client that keeps the names it was told (the desktop's library does, while
  its event loop runs and it listens to name changes) reads each answer said as
  it is said, never the one before.
- The menu and a list's items opened and closed by keys (Space, Alt+Down;
  Escape, Alt+Down, F4) give the keys back to the control they left, which
  says so, and send no activation of their window, which nothing else
  activated; the menu's items are read as part of the window.
- The keys coming back from another application activate the window again.
"""
import collections
import subprocess
import time

import desktop
from desktop import expect, fail, wait_for

MAIN = "NUMERION – kalkulator"
ERROR = "BŁĄD: Nieprawidłowe liczby"
START_LIMIT = 100  # a screen reader takes many more for a flood and drops them
SWITCH_LIMIT = 100
IDLE_S = 1.0


def inside(args, home):
    import pyatspi
    from gi.repository import GLib

    desktop.enable_accessibility()
    wm = desktop.start_window_manager(home)
    events = []  # (time, type, detail1, source)

    def heard(event):
        events.append((time.monotonic(), event.type, event.detail1, event.source))

    pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
    context = GLib.MainContext.default()

    def pump():
        while context.pending():
            context.iteration(False)

    def quiet_since(first):
        """True once a second has passed with no event after `first`."""
        pump()
        last = events[-1][0] if len(events) > first else None
        return last is not None and time.monotonic() - last >= IDLE_S

    program = desktop.Program(args[0], home)
    try:
        app = program.application()
        pid = program.process.pid

        def frame_of(source):
            node = source
            while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
                node = node.parent
            return node

        def program_events(batch):
            """The program's events, each with its window's name and whether it is the window itself."""
            out = []
            for _, kind, detail, source in batch:
                try:
                    if source.get_process_id() != pid:
                        continue
                    frame = frame_of(source)
                    out.append((kind, detail, frame.name, source.path == frame.path, source))
                except Exception:  # an object gone since: its window is gone too
                    out.append((kind, detail, "?", False, source))
            return out

        def summary(batch):
            counts = collections.Counter((kind, window) for kind, _, window, _, _ in batch)
            return ", ".join(f"{n}× {kind} in {window!r}" for (kind, window), n in counts.most_common(12))

        def main_shown():
            pump()
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.name == MAIN and w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            return None

        main = wait_for("the main window on the screen", main_shown)

        def main_has_the_keys():
            pump()
            return main.getState().contains(pyatspi.STATE_ACTIVE) and any(
                c.getState().contains(pyatspi.STATE_FOCUSED) for c in desktop.descendants(main))

        wait_for("the main window to be active with the keys in a box", main_has_the_keys)
        wait_for("the first idle second after the main window showed", lambda: quiet_since(0))
        start = program_events(events)
        print(f"start: {len(start)} events: {summary(start)}", flush=True)
        expect(len(start) <= START_LIMIT,
               f"the start sends at most {START_LIMIT} events, not {len(start)}: {summary(start)}")
        # A window that sent events was on the screen: it said so itself.
        shown = {window for kind, detail, window, itself, _ in start
                 if itself and (kind == "window:activate" or (kind == "object:state-changed:showing" and detail == 1))}
        unseen = [e for e in start if e[2] not in shown]
        expect(not unseen, f"only windows on the screen send events; others sent {len(unseen)}: {summary(unseen)}")
        desktop.check_failures()

        def activations(batch, window):
            return [e for e in batch if e[2] == window and e[3] and (
                e[0] == "window:activate" or (e[0] == "object:state-changed:active" and e[1] == 1))]

        def switch(key, to, away):
            first = len(events)
            desktop.type_keys(key)

            def shown_now():
                pump()
                for i in range(app.childCount):
                    w = app.getChildAtIndex(i)
                    if w is not None and w.name == to and w.getState().contains(pyatspi.STATE_ACTIVE):
                        return w
                return None

            wait_for(f"{to!r} to be the active window after {key}", shown_now)
            wait_for(f"an idle second after {key}", lambda: quiet_since(first))
            batch = program_events(events[first:])
            print(f"{key} ({away!r} to {to!r}): {len(batch)} events: {summary(batch)}", flush=True)
            expect(any(window == to for _, _, window, _, _ in batch), f"{to!r} says it shows after {key}")
            expect(activations(batch, to), f"{to!r} says it is active after {key}: {summary(batch)}")
            expect(len(batch) <= SWITCH_LIMIT, f"{key} sends at most {SWITCH_LIMIT} events, not {len(batch)}")
            # The window that goes may say that it went and lost the keys, and
            # that its control lost them.
            def goes(kind, detail, window, itself):
                return window == away and (itself or (kind == "object:state-changed:focused" and detail == 0))
            others = [e for e in batch if e[2] != to and not goes(*e[:4])]
            expect(not others, f"{key} sends the events of {to!r}, and of {away!r} only that it went; "
                               f"also sent: {summary(others)}")

        switch("F2", "NWD", MAIN)
        switch("F1", MAIN, "NWD")
        desktop.check_failures()

        # Each answer's keys are typed once the one before was heard.
        steps = [(["1", "plus", "1", "Return"], "wynik: 2"),
                 (["BackSpace"] * 3 + ["2", "asterisk", "asterisk", "3", "Return"], ERROR),
                 (["BackSpace"] * 4 + ["4", "minus", "4", "Return"], "wynik: 0"),
                 (["BackSpace"] * 3 + ["3", "plus", "4", "Return"], "wynik: 7")]
        answers = []

        def type_next():
            desktop.type_keys(*steps[len(answers)][0])
            return False

        def answered(event):
            if event.type == "object:state-changed:showing" and event.detail1 == 1 \
                    and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                answers.append(event.source.name)
                if len(answers) < len(steps):
                    GLib.idle_add(type_next)
                else:
                    pyatspi.Registry.stop()

        def too_late():
            pyatspi.Registry.stop()
            return False

        pyatspi.Registry.registerEventListener(answered, "object:state-changed:showing",
                                               "object:property-change:accessible-name")
        GLib.idle_add(type_next)
        deadline = GLib.timeout_add_seconds(desktop.DEADLINE_S, too_late)
        pyatspi.Registry.start()
        if len(answers) == len(steps):
            GLib.source_remove(deadline)
        pyatspi.Registry.deregisterEventListener(answered, "object:state-changed:showing",
                                                 "object:property-change:accessible-name")
        print(f"a client that keeps names read: {answers}", flush=True)
        expect(answers == [answer for _, answer in steps],
               f"each answer is read as it is said, not a name kept from before: {answers}")
        desktop.check_failures()

        def focus_heard(since, test):
            """The first focus event since `since` whose source passes `test`."""
            pump()
            return next((source for kind, _, _, _, source in program_events(events[since:])
                         if kind == "focus:" and test(source)), None)

        def keys_to(name, key):
            """Presses the key until a control of that name is heard taking the keys."""
            pump()
            last = [source for kind, _, _, _, source in program_events(events) if kind == "focus:"][-1:]
            if last and last[0].name == name:
                return last[0]
            for _ in range(150):
                mark = len(events)
                desktop.type_keys(key)
                control = wait_for(f"{key} to move the keys", lambda: focus_heard(mark, lambda source: True))
                if control.name == name:
                    return control
            fail(f"{key} never gave the keys to {name!r}")

        popups = [("Menu", "Tab", ["space"], "Escape"),
                  ("Menu", "Tab", ["space", "Down"], "Escape"),
                  ("kategoria wzorów", "shift+Tab", ["alt+Down"], "Escape"),
                  ("kategoria wzorów", "shift+Tab", ["alt+Down"], "alt+Down"),
                  ("kategoria wzorów", "shift+Tab", ["alt+Down"], "F4")]
        for name, reach, opening, closing in popups:
            what = f"{'+'.join(opening)} on {name!r}, then {closing}"
            control = keys_to(name, reach)
            first = len(events)
            for key in opening:
                mark = len(events)
                desktop.type_keys(key)
                item = wait_for(f"an item to take the keys after {key} ({what})", lambda: focus_heard(
                    mark, lambda source: source.getRoleName() in ("menu item", "list", "list item")))
            expect(frame_of(item).name == MAIN, f"the popup's item is read in {MAIN!r} ({what}), "
                                                f"not in {frame_of(item).getRoleName()} {frame_of(item).name!r}")
            mark = len(events)
            desktop.type_keys(closing)
            wait_for(f"{name!r} to be heard taking the keys back ({what})",
                     lambda: focus_heard(mark, lambda source: source.path == control.path))
            wait_for(f"an idle second after {what}", lambda: quiet_since(first))
            batch = program_events(events[first:])
            print(f"{what}: {len(batch)} events: {summary(batch)}", flush=True)
            expect(not activations(batch, MAIN), f"no activation of {MAIN!r} after {what}: {summary(batch)}")
        desktop.check_failures()

        # Another application takes the keys, and gives them back.
        other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "inna aplikacja"])
        try:
            def window_id(*search):
                found = subprocess.run(["xdotool", "search", "--onlyvisible", *search], capture_output=True,
                                       text=True, timeout=desktop.DEADLINE_S).stdout.split()
                return found[-1] if found else None

            other_window = wait_for("the other application's window", lambda: window_id("--class", "Xmessage"))
            main_window = wait_for("the main window's id", lambda: window_id("--name", "kalkulator"))
            subprocess.run(["xdotool", "windowactivate", other_window], check=True, timeout=desktop.DEADLINE_S)

            def main_active():
                pump()
                return main.getState().contains(pyatspi.STATE_ACTIVE)

            wait_for("the main window to lose the keys", lambda: not main_active())
            first = len(events)
            subprocess.run(["xdotool", "windowactivate", main_window], check=True, timeout=desktop.DEADLINE_S)

            def main_said_active():
                pump()
                return activations(program_events(events[first:]), MAIN)

            wait_for(f"{MAIN!r} to say it is active as the keys come back", main_said_active)
        finally:
            desktop.stop(other, "xmessage")
        desktop.check_failures()
        print("PASS", flush=True)
        return 0
    finally:
        program.end()
        desktop.stop(wm, "openbox")


if __name__ == "__main__":
    desktop.run(inside, __doc__, 1)
