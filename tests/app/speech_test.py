#!/usr/bin/python3
"""What a blind user hears: the distribution's screen reader Orca beside the
program (desktop.py: a private session bus, an Xvfb, openbox, settings of the
test's own), every sentence it says read from its debug file. The user types
with the keys alone (xdotool) and never moves them to hear an answer:

- the main window: 2+3*4 and Enter says "wynik: 14", 2**3 and Enter the error;
  Ctrl+Left and Ctrl+Right to the end of "12+3" leave the program answering;
  1+1 and 4-2 each say "wynik: 2" once; Tab says the control the keys go to,
  and the result box read by Tab says the error it stands for; shift+Tab to
  the rounding box names it before its selected text, and BackSpace there says
  the character it took; "where am I" in the expression reads no other box's
  selection; Space on "sin" says SIN; Down in a closed formula list says the
  item it shows, a list reached by Tab says its item, and a formula picked is
  said as it comes into the expression; the menu opened says its items and
  not its window, and Escape from it the key, not the window; "pomoc" says
  its text as it opens; the category list's items opened by Alt+Down and
  closed by Escape or F4 say the list, not the window;
- the formula editor: BackSpace after "własne wzoryx" typed in the category
  list says the x it took, not the list's text;
- the GCD window (F2): the error for two zeros, read again from the result box,
  then 12 and 18 and Enter says 6;
- the graph window: Tab says each box, and 2x-4 drawn by Enter says its zero;
- the small calculator: 2+3*4 and Enter says 14, 2**3 and Enter its "BŁĄD",
  and Enter again says it again.

    speech_test.py NUMERION_EXECUTABLE
"""
import desktop
from desktop import expect, fail, wait_for

MAIN = "NUMERION – kalkulator"
ERROR = "BŁĄD: Nieprawidłowe liczby"


def inside(args, home):
    import pyatspi

    desktop.enable_accessibility()
    wm = desktop.start_window_manager(home)
    orca = desktop.Orca(home)
    orca.start()
    program = desktop.Program(args[0], home)
    try:
        def hear(keys, what, test):
            """Types the keys; what Orca said since, once it said something that passes."""
            mark = orca.mark()
            desktop.type_keys(*keys)
            said = orca.wait_said(what, test, mark)
            print(f"{' '.join(keys)}: Orca said {said}", flush=True)
            return said

        def focused_in(window):
            for c in desktop.descendants(window):
                if c.getState().contains(pyatspi.STATE_FOCUSED):
                    return c
            return None

        def same(a, b):
            return a is not None and b is not None and a.path == b.path

        def text_of(box):
            return box.queryText().getText(0, -1)

        def keys_stay_in(window, box, after):
            expect(same(focused_in(window), box), f"the keys stay in {box.name!r} after {after}")

        def tab_says_the_control(window):
            before = focused_in(window)
            mark = orca.mark()
            desktop.type_keys("Tab")
            control = wait_for("a control to get the keys by Tab",
                               lambda: (lambda c: c if c is not None and not same(c, before) else None)(focused_in(window)))
            said = orca.wait_said(f"Orca to say {control.name!r}, which Tab gave the keys",
                                  lambda s: control.name in s, mark)
            print(f"Tab: the keys in {control.name!r}; Orca said {said}", flush=True)
            return control

        def tab_to(window, name, key="Tab", stops=40):
            """Tabs on until the control of that name has the keys and Orca said
            so; where Orca's sentences on it begin."""
            for _ in range(stops):
                before = focused_in(window)
                mark = orca.mark()
                desktop.type_keys(key)
                control = wait_for("a control to get the keys by Tab",
                                   lambda: (lambda c: c if c is not None and not same(c, before) else None)(focused_in(window)))
                if control.name == name:
                    orca.wait_said(f"Orca to say {name!r}", lambda s: name in s, mark)
                    return mark
            fail(f"Tab never gave the keys to {name!r}")

        def press(window, name):
            """Presses the key of that name through its action, as a screen reader does."""
            key = next((c for c in desktop.descendants(window) if c.name == name), None)
            if key is None:
                fail(f"no key {name!r} in {window.name!r}")
            action = key.queryAction()
            action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))

        # ---- the main window ----
        main = program.window(MAIN)
        orca.wait_said("Orca to say the main window", lambda s: MAIN in s, 0)
        expression = wait_for("the expression box to have the keys", lambda: focused_in(main))
        hear(["2", "plus", "3", "asterisk", "4", "Return"], "Orca to say 2+3*4 is 14", lambda s: "wynik: 14" in s)
        keys_stay_in(main, expression, "2+3*4 and Enter")
        desktop.type_keys(*["BackSpace"] * 5)
        wait_for("the expression to be deleted", lambda: text_of(expression) == "")
        # Orca asks for the word at the caret after Ctrl+Right to the end:
        # the program answers, and the next key reaches the expression.
        desktop.type_keys("1", "2", "plus", "3", "ctrl+Left", "ctrl+Right", "9")
        wait_for("12+39 in the expression after Ctrl+Left, Ctrl+Right and 9", lambda: text_of(expression) == "12+39")
        desktop.type_keys(*["BackSpace"] * 5)
        # The same answer twice is said twice, each time once.
        for keys in (["1", "plus", "1"], ["BackSpace"] * 3 + ["4", "minus", "2"]):
            said = hear([*keys, "Return"], "Orca to say the answer 2", lambda s: "wynik: 2" in s)
            expect(sum("wynik: 2" in s for s in said) == 1, f"Orca says the answer once, not {said}")
        desktop.type_keys(*["BackSpace"] * 3)
        wait_for("the expression to be deleted", lambda: text_of(expression) == "")
        hear(["2", "asterisk", "asterisk", "3", "Return"], "Orca to say the error of 2**3", lambda s: ERROR in s)
        keys_stay_in(main, expression, "2**3 and Enter")
        tab_says_the_control(main)
        said = orca.wait_said("Tab to 'wynik' to read the error, not an empty box", lambda s: ERROR in s,
                              tab_to(main, "wynik"))
        print(f"Tab to 'wynik': Orca said {said}", flush=True)
        # A box that selects its text as it takes the keys is named first: its
        # selection is no news before the reader knows the box.
        name = "liczba miejsc po przecinku"
        mark = tab_to(main, name, "shift+Tab")
        said = orca.said()[mark:]
        first = next(i for i, s in enumerate(said) if name in s)
        print(f"shift+Tab to {name!r}: Orca said {said}", flush=True)
        expect(not any("selected" in s for s in said[:first]), f"Orca names {name!r} before its selection: {said}")
        # BackSpace in a one-line box says the character it took.
        # Orca tells a BackSpace's character only when it has heard the key
        # before the edit: on a busy machine the program acts on a key that
        # Orca has not answered within 100 ms, so BackSpace waits for Orca to
        # be done with the keys typed before it.
        mark = orca.mark()
        desktop.type_keys("5", "6", "7")
        wait_for("567 in the rounding box", lambda: text_of(focused_in(main)) == "567")
        orca.wait_said("Orca to echo the 7 typed", lambda s: s.strip() == "7", mark)
        said = hear(["BackSpace"], "Orca to say the 7 BackSpace took", lambda s: s == "7")
        expect("567" not in said, f"BackSpace is said as the character it took, not the text: {said}")
        # Leaving the box with its text selected, "where am I" in the
        # expression reads no selection of the box the keys left.
        rounding = focused_in(main)
        desktop.type_keys("shift+Tab")
        wait_for("the keys to leave the rounding box", lambda: not same(focused_in(main), rounding))
        tab_to(main, name)
        tab_to(main, "działanie")
        said = hear(["KP_Enter"], "Orca to say where the keys are", lambda s: "działanie" in s)
        expect(not any("selected" in s for s in said), f"where am I reads no other box's selection: {said}")
        # Space on a key writes into the expression, with the keys left on the key.
        tab_to(main, "sin")
        hear(["space"], "Orca to say what the key wrote", lambda s: "SIN" in s)
        # A closed list's arrow choice is said as the item, and nothing else:
        # no change of a selection in the text the list showed before.
        tab_to(main, "kategoria wzorów", "shift+Tab", 120)
        focused = focused_in(main)
        text_part = next(c for c in [focused, *desktop.descendants(focused)] if c.getRoleName() == "text")
        for _ in range(2):
            before = text_of(text_part)
            mark = orca.mark()
            desktop.type_keys("Down")
            item = wait_for("the list to show the next item", lambda: text_of(text_part) != before and text_of(text_part))
            said = orca.wait_said(f"Orca to say {item!r}", lambda s: item in s, mark)
            print(f"Down: the list shows {item!r}; Orca said {said}", flush=True)
            expect(said[:said.index(item) + 1] == [item], f"Orca says only {item!r} for Down, not {said}")
        # A list says the item it shows; a pick's formula is said as it comes
        # into the expression.
        tab_to(main, "wzór lub figura")
        desktop.type_keys("Down", "Down")
        wait_for("the triangle chosen", lambda: text_of(next(c for c in desktop.descendants(main)
                                                                if c.name == "wzór lub figura" and c.getRoleName() == "text")) == "trójkąt")
        tab_to(main, "wielkość figury")
        hear(["Down"], "Orca to say the formula the pick wrote", lambda s: "1/2*a*h" in s)
        said = orca.wait_said("Orca to say the item the list shows", lambda s: "trójkąt" in s,
                              tab_to(main, "wzór lub figura", "shift+Tab"))
        print(f"shift+Tab to 'wzór lub figura': Orca said {said}", flush=True)
        # A menu opened is heard as its items, not followed by its window as if
        # it had closed; closed by Escape, after an arrow or at once, it is
        # heard as the key the keys go back to, not as the window first. All
        # that Escape makes Orca say comes before the menu opened again.
        tab_to(main, "Menu", stops=120)

        def open_menu():
            return hear(["space"], "Orca to say the menu's first item", lambda s: "strona internetowa" in s)

        said = open_menu()
        said += hear(["Down"], "Orca to say the menu's next item", lambda s: "opis" in s)
        first = next(i for i, s in enumerate(said) if "strona internetowa" in s)
        expect(not any(MAIN in s for s in said[first:]), f"the open menu is heard without its window: {said}")
        for after in ("an arrow", "opening"):
            mark = orca.mark()
            desktop.type_keys("Escape")
            orca.wait_said("Orca to say where the keys went", lambda s: "Menu" in s or MAIN in s, mark)
            open_menu()
            said = orca.said()[mark:]
            said = said[:next(i for i, s in enumerate(said) if "strona internetowa" in s)]
            print(f"Escape from the menu after {after}: Orca said {said}", flush=True)
            expect(any("Menu" in s for s in said) and not any(MAIN in s for s in said),
                   f"Escape from the menu after {after} is heard as the key, not the window: {said}")
        # An information window's text is said as it opens.
        desktop.type_keys("Down", "Down")
        said = hear(["Return"], "Orca to say the help window's text", lambda s: "Pomoc oraz opis funkcji" in s)
        mark = orca.mark()
        desktop.type_keys("Escape")
        orca.wait_said("Orca to say the main window again", lambda s: MAIN in s, mark)
        # A list's items opened by Alt+Down and closed by Escape or F4 are
        # heard as the list the keys go back to, never as the window: all that
        # a closing makes Orca say comes before the list is heard again after
        # the next one. (Once opened, a list's current item reads as focused
        # also while the list is closed, which would mislead focused_in: this
        # comes last in the main window.)
        name = "kategoria wzorów"
        tab_to(main, name, "shift+Tab", 120)
        marks = []
        for closing in ("Escape", "F4", "Escape"):
            desktop.type_keys("alt+Down")
            wait_for("the list's items to open", lambda: (lambda c: c is not None and c.getRoleName() == "list")(
                focused_in(main)))
            marks.append(orca.mark())
            desktop.type_keys(closing)
            orca.wait_said(f"Orca to say where {closing} gave the keys", lambda s: name in s or MAIN in s, marks[-1])
        for closing, start, next_closing in zip(("Escape", "F4"), marks, marks[1:]):
            said = orca.said()
            said = said[start:next(i for i in range(next_closing, len(said)) if name in said[i])]
            print(f"{closing} from the list's items: Orca said {said}", flush=True)
            expect(any(name in s for s in said) and not any(MAIN in s for s in said),
                   f"{closing} from the list's items is heard as the list, not the window: {said}")
        desktop.check_failures()

        # ---- the formula editor's category list, whose text takes typing ----
        mark = orca.mark()
        press(main, "dodaj wzór")
        editor = program.window("Edytor wzorów")
        orca.wait_said("Orca to say the formula editor", lambda s: "Edytor wzorów" in s, mark)
        tab_to(editor, "kategoria wzorów", stops=120)
        category = focused_in(editor)
        for _ in range(5):
            before = text_of(category)
            desktop.type_keys("Down")
            wait_for("the list to show the next category", lambda: text_of(category) != before)
        expect(text_of(category) == "własne wzory", f"Down five times shows the own formulas: {text_of(category)!r}")
        desktop.type_keys("End")
        mark = orca.mark()
        desktop.type_keys("x")
        wait_for("własne wzoryx in the list", lambda: text_of(category) == "własne wzoryx")
        orca.wait_said("Orca to echo the x typed", lambda s: s.strip() == "x", mark)
        said = hear(["BackSpace"], "Orca to say the x BackSpace took", lambda s: s == "x")
        expect(not any("wzory" in s for s in said), f"BackSpace in the list is said as the x it took: {said}")
        mark = orca.mark()
        press(editor, "powrót")
        main = program.window(MAIN)
        orca.wait_said("Orca to say the main window again", lambda s: MAIN in s, mark)
        desktop.check_failures()

        # ---- a tool window: the greatest common divisor ----
        mark = orca.mark()
        desktop.type_keys("F2")
        gcd = program.window("NWD")
        orca.wait_said("Orca to say the GCD window", lambda s: "NWD" in s, mark)
        first = wait_for("the first number's box to have the keys", lambda: focused_in(gcd))
        hear(["0", "Tab", "0", "Return"], "Orca to say the error of two zeros", lambda s: ERROR in s)
        result_name = "największy wspólny dzielnik"
        said = orca.wait_said("Tab to the result to read the error", lambda s: ERROR in s, tab_to(gcd, result_name))
        print(f"Tab to {result_name!r}: Orca said {said}", flush=True)
        desktop.type_keys("shift+Tab", "shift+Tab")
        wait_for("the first number's box to have the keys again", lambda: same(focused_in(gcd), first))
        second = next(c for c in desktop.descendants(gcd) if c.name == "druga liczba")
        desktop.type_keys("1", "2", "Tab", "1", "8")
        # Typing goes after what Tab selected: the zeros stay in front.
        wait_for("12 and 18 in the boxes",
                 lambda: (text_of(first).lstrip("0"), text_of(second).lstrip("0")) == ("12", "18"))
        hear(["Return"], "Orca to say the GCD of 12 and 18", lambda s: f"{result_name}: 6" in s)
        desktop.check_failures()

        # ---- the graph window, opened beside the main window ----
        mark = orca.mark()
        desktop.type_keys("F1")
        main = program.window(MAIN)
        orca.wait_said("Orca to say the main window again", lambda s: MAIN in s, mark)
        mark = orca.mark()
        press(main, "wykresy funkcji")
        graphs = program.window("Wykresy funkcji")
        orca.wait_said("Orca to say the graph window and the box with the keys",
                       lambda s: "współczynnik przy x" in s, mark)
        hear(["2", "Tab"], "Orca to say the box Tab gives the keys to", lambda s: "wyraz wolny" in s)
        hear(["minus", "4", "Return"], "Orca to say the zero of 2x-4, drawn by Enter",
             lambda s: "miejsce zerowe x1: 2" in s)
        tab_says_the_control(graphs)
        desktop.check_failures()

        # ---- the small calculator, from the main window's side key ----
        mark = orca.mark()
        press(graphs, "koniec")  # closes the graph window alone
        main = program.window(MAIN)
        orca.wait_said("Orca to say the main window again", lambda s: MAIN in s, mark)
        mark = orca.mark()
        press(main, "zmniejszenie")
        small = program.window("Mały kalkulator")
        orca.wait_said("Orca to say the small calculator", lambda s: "Mały kalkulator" in s, mark)
        box = wait_for("the small calculator's expression to have the keys", lambda: focused_in(small))
        hear(["2", "plus", "3", "asterisk", "4", "Return"], "Orca to say 14 in the small calculator",
             lambda s: "wynik: 14" in s)
        keys_stay_in(small, box, "2+3*4 and Enter")
        desktop.type_keys(*["BackSpace"] * 5)
        wait_for("the small calculator's expression to be deleted", lambda: text_of(box) == "")
        hear(["2", "asterisk", "asterisk", "3", "Return"], "Orca to say the small calculator's error",
             lambda s: "wynik: BŁĄD" in s)
        hear(["Return"], "Orca to say the same error again", lambda s: "wynik: BŁĄD" in s)
        tab_says_the_control(small)
        desktop.check_failures()
        print("PASS", flush=True)
        return 0
    finally:
        program.end()
        orca.end()
        desktop.stop(wm, "openbox")


if __name__ == "__main__":
    desktop.run(inside, __doc__, 1)
