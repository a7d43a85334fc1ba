#!/usr/bin/python3
"""The program as a screen reader reads it: the desktop's accessibility bus
(at-spi2-core) in a private session bus, the program started on an Xvfb of
its own (desktop.py), and a real AT-SPI client (pyatspi) reading and acting.

    screen_reader_test.py NUMERION_EXECUTABLE

Every wait is for a state, with a deadline; nothing sleeps a fixed time.
"""
import desktop
from desktop import descendants, expect, fail, failures, wait_for


def one_line_box_geometry(box):
    """The rounding box, scrolled to show the end of 40 digits: each character
    where a point query across the box finds it, through the bridge's own
    questions; nothing for an offset outside the text; and the rectangle of
    the whole of 30,000 digits answered within a bound (it took 33 s, each
    character's rectangle measuring all the text before it)."""
    import pyatspi
    from gi.repository import Atspi

    box.queryComponent().grabFocus()
    wait_for("the rounding box to have the keys", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    text = box.queryText()
    forty = "1234567890" * 4
    desktop.type_keys("End", "shift+Home", *forty)
    wait_for("40 digits in the rounding box", lambda: text.getText(0, -1) == forty)
    shown = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    n = len(forty)
    places = [text.getCharacterExtents(k, pyatspi.DESKTOP_COORDS)[0] for k in range(n + 1)]
    x, y, w, h = text.getCharacterExtents(n - 1, pyatspi.DESKTOP_COORDS)
    expect(shown.x <= x and x + w <= shown.x + shown.width,
           f"the last digit, at {x - shown.x} in the box {shown.width} wide, shows in it")
    for px in range(shown.x, shown.x + shown.width):
        distance = sorted((abs(2 * px + 1 - 2 * place), k) for k, place in enumerate(places))
        if distance[1][0] - distance[0][0] <= 2:
            continue  # about as near to two places
        found = text.getOffsetAtPoint(px, y + h // 2, pyatspi.DESKTOP_COORDS)
        expect(found == distance[0][1], f"at x {px - shown.x} a point finds {found}, not {distance[0][1]}")
    for outside in (-1, n + 1):
        x, y, w, h = text.getCharacterExtents(outside, pyatspi.DESKTOP_COORDS)
        expect(w == 0 and h == 0, f"offset {outside} gives no rectangle, not {w}x{h} at {x},{y}")

    # 30,720 digits by copies and pastes.
    desktop.type_keys("shift+Home", *"7777777777")
    for _ in range(10):
        desktop.type_keys("shift+Home", "ctrl+c", "End", "ctrl+v")
    desktop.type_keys("shift+Home", "ctrl+c", "End", "ctrl+v", "ctrl+v")
    wait_for("30,720 digits in the rounding box", lambda: text.characterCount == 30720)
    Atspi.set_timeout(10000, -1)
    try:
        x, y, w, h = text.getRangeExtents(0, 30720, pyatspi.DESKTOP_COORDS)
    except Exception as e:
        fail(f"the whole box's rectangle was not answered within 10 s: {e}")
    finally:
        Atspi.set_timeout(800, 15000)  # the library's own
    expect(shown.x < x + w <= shown.x + shown.width, "the box shows the end of the whole text's rectangle")


def inside(args, home):
    import pyatspi

    desktop.enable_accessibility()
    program = desktop.Program(args[0], home)
    try:
        app = program.application()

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

        wait_for("the expression box to have the keys", lambda: expression.getState().contains(pyatspi.STATE_FOCUSED))
        desktop.type_keys("2", "plus", "3", "Return")
        wait_for("2+3 to read 5 in the result box", lambda: text_of(result) == "5")
        print(f"after 2+3 and Enter the result box reads {text_of(result)!r}", flush=True)

        do(grad, "Toggle")
        wait_for("grad to be chosen", lambda: grad.getState().contains(pyatspi.STATE_CHECKED))
        do(clear, "Press")
        wait_for("C to clear the expression", lambda: text_of(expression) == "")
        do(sin, "Press")
        wait_for("sin to be inserted", lambda: text_of(expression) != "")
        desktop.type_keys("1", "0", "0", "Return")
        wait_for("the result of sin 100 in the result box", lambda: text_of(result) not in ("", "5"))
        print(f"grad, sin, 100 and Enter: the expression reads {text_of(expression)!r}, "
              f"the result box {text_of(result)!r}", flush=True)
        expect(text_of(result) == "1", f"sin 100 in grads reads 1, not {text_of(result)!r}")
        one_line_box_geometry(find(pyatspi.ROLE_TEXT, "liczba miejsc po przecinku"))
        if failures:
            fail("; ".join(failures))
        print("PASS", flush=True)
        return 0
    finally:
        program.end()


if __name__ == "__main__":
    desktop.run(inside, __doc__, 1)
