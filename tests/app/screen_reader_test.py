#!/usr/bin/python3
"""The program as a screen reader reads it: the desktop's accessibility bus
(at-spi2-core) in a private session bus, the program started on an Xvfb of
its own (desktop.py), and a real AT-SPI client (pyatspi) reading and acting.

    screen_reader_test.py NUMERION_EXECUTABLE

Every wait is for a state, with a deadline; nothing sleeps a fixed time.
"""
import subprocess

import desktop
from desktop import descendants, expect, fail, failures, wait_for


def extents(text, k):
    import pyatspi
    return text.getCharacterExtents(k, pyatspi.DESKTOP_COORDS)


def offset_at(text, x, y):
    import pyatspi
    return text.getOffsetAtPoint(x, y, pyatspi.DESKTOP_COORDS)


def holds(rect, x, y):
    rx, ry, rw, rh = rect
    return rx <= x < rx + rw and ry <= y < ry + rh


def points_find_what_shows(box, text, n):
    """Across the box a point finds the character whose rectangle holds it,
    and -1 where none does; each character in sight is found again from its
    rectangle's middle; points outside the box find nothing."""
    import pyatspi
    shown = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    rects = [extents(text, k) for k in range(n)]
    in_sight = [k for k, r in enumerate(rects) if shown.x <= r[0] and r[0] + r[2] <= shown.x + shown.width]
    expect(in_sight, "characters in sight in the box")
    y = rects[in_sight[0]][1] + rects[in_sight[0]][3] // 2
    for px in range(shown.x, shown.x + shown.width):
        holding = [k for k in in_sight if holds(rects[k], px, y)]
        found = offset_at(text, px, y)
        if holding:
            expect(found in holding, f"at x {px - shown.x} a point finds {found}, not one of {holding}")
        elif not any(holds(r, px, y) for r in rects):
            expect(found == -1, f"at x {px - shown.x}, where no character shows, a point finds {found}")
    for k in in_sight:
        x, ry, w, h = rects[k]
        found = offset_at(text, x + w // 2, ry + h // 2)
        expect(found >= 0 and rects[found] == rects[k],
               f"the middle of character {k}'s rectangle finds {found}")
    for px, py in ((shown.x - 1, y), (shown.x + shown.width, y), (shown.x + shown.width // 2, shown.y - 1),
                   (shown.x + shown.width // 2, shown.y + shown.height)):
        found = offset_at(text, px, py)
        expect(found == -1, f"a point outside the box, at {px - shown.x},{py - shown.y}, finds {found}")
    for outside in (-1, n + 1):
        x, ry, w, h = extents(text, outside)
        expect(w == 0 and h == 0, f"offset {outside} gives no rectangle, not {w}x{h} at {x},{ry}")


def one_line_box_geometry(box):
    """The rounding box, scrolled to show the end of 40 digits: each character
    where a point finds it, through the bridge's own questions; and the
    rectangle of the whole of 30,000 digits answered within a bound (it took
    33 s, each character's rectangle measuring all the text before it)."""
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
    x, y, w, h = extents(text, n - 1)
    expect(shown.x <= x and x + w <= shown.x + shown.width,
           f"the last digit, at {x - shown.x} in the box {shown.width} wide, shows in it")
    points_find_what_shows(box, text, n)
    # "10": a point in either half of the 1 finds the 1.
    desktop.type_keys("shift+Home", "1", "0")
    wait_for("10 in the rounding box", lambda: text.getText(0, -1) == "10")
    x, y, w, h = extents(text, 0)
    for px in range(x, x + w):
        expect(offset_at(text, px, y + h // 2) == 0, f"a point at {px - x} in the 1 finds {offset_at(text, px, y + h // 2)}")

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


def bounded(what, query, seconds=5):
    """A question the program must answer within a bound; its answer and the time it took."""
    import time
    from gi.repository import Atspi
    Atspi.set_timeout(seconds * 1000, -1)
    start = time.monotonic()
    try:
        return query(), time.monotonic() - start
    except Exception as e:
        fail(f"{what} was not answered within {seconds} s: {e}")
    finally:
        Atspi.set_timeout(800, 15000)  # the library's own


def history_after_a_long_paste(window, expression):
    """The history's text part lies under the expression and reads as nothing:
    a reader's question of it after a long expression answers at once (it took
    over 30 s, the hidden text measured whole)."""
    import pyatspi
    expression.queryComponent().grabFocus()
    wait_for("the expression to have the keys", lambda: expression.getState().contains(pyatspi.STATE_FOCUSED))
    desktop.type_keys("ctrl+v", "plus", "1", "Return")
    history = next((c for c in descendants(window) if c.getRole() == pyatspi.ROLE_COMBO_BOX and c.name == "historia"),
                   None)
    if history is None:
        fail("the history list on the bus")
    # Its text part is no child a reader reaches; the list answers for it.
    text = history.queryText()

    def questions():
        return (text.characterCount, extents(text, 0), extents(text, 5),
                offset_at(text, *window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[:2]))

    (count, first, fifth, at), took = bounded("the history's text", questions)
    print(f"the history's hidden text: {count} characters, answered in {took * 1000:.0f} ms", flush=True)
    expect(count == 0 and first[2] == 0 and fifth[2] == 0 and at == -1, "the hidden history reads as nothing")


def mixed_line_geometry(program, main):
    """A 10,000-character line mixing Latin, Hebrew, Arabic and digits in the
    formula editor's category list, as pasted: every character's rectangle
    answered, the letters of the right-to-left runs each where it shows, no
    two over each other, and a point finds the character shown there."""
    import pyatspi
    main.queryComponent()
    press = next(c for c in descendants(main) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "dodaj wzór")
    press.queryAction().doAction(0)
    editor = program.window("Edytor wzorów")
    category = next((c for c in descendants(editor) if c.getRole() == pyatspi.ROLE_COMBO_BOX
                     and c.name == "kategoria wzorów"), None)
    if category is None:
        fail("the editor's category list on the bus")
    box = next(c for c in descendants(category) if c.getRole() == pyatspi.ROLE_TEXT)
    box.queryComponent().grabFocus()
    wait_for("the category list's text to have the keys", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    text = box.queryText()
    seed = "abc שלום 12 مرحبا x+1 "
    desktop.type_keys("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "--delay", "30", seed], check=True)
    wait_for("the mixed words in the list", lambda: text.getText(0, -1) == seed)
    desktop.type_keys("ctrl+a", "ctrl+c", "End")
    while text.characterCount < 10000:
        before = text.characterCount
        desktop.type_keys(*["ctrl+v"] * 24)
        wait_for("the pastes in the list", lambda: text.characterCount >= before + 24 * len(seed))
        desktop.type_keys("ctrl+a", "ctrl+c", "End")
    n = text.characterCount
    print(f"{n} mixed characters in the category list", flush=True)
    rects, took = bounded("every character's rectangle", lambda: [extents(text, k) for k in range(n)], 60)
    print(f"every rectangle of {n} characters answered in {took * 1000:.0f} ms over the bus", flush=True)
    shown = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    in_sight = [k for k, r in enumerate(rects) if shown.x <= r[0] and r[0] + r[2] <= shown.x + shown.width]
    for i, k in enumerate(in_sight):
        for j in in_sight[i + 1:]:
            a, b = rects[k], rects[j]
            overlap = a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a != b
            expect(not overlap, f"characters {k} and {j} over each other: {a} and {b}")
    points_find_what_shows(box, text, n)
    desktop.type_keys("ctrl+a", "BackSpace")
    wait_for("the list emptied", lambda: text.characterCount == 0)
    back = next(c for c in descendants(editor) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == "powrót")
    back.queryAction().doAction(0)
    program.window("NUMERION – kalkulator")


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
        history_after_a_long_paste(window, expression)
        mixed_line_geometry(program, window)
        if failures:
            fail("; ".join(failures))
        print("PASS", flush=True)
        return 0
    finally:
        program.end()


if __name__ == "__main__":
    desktop.run(inside, __doc__, 1)
