#pragma once
// Editable text with a caret and a selection: the text box, the rich-text box
// and the text part of the combo box share these rules.
#include <optional>
#include <string>
#include <string_view>

#include "platform/control.h"

namespace platform {

class EditBase : public Control {
public:
    EditBase(Form& f, Design d, ControlKind k) : Control(f, std::move(d), k) {}

    const std::u16string& Text();
    // Replaces the whole text; the caret goes to 0 with nothing selected.
    // Change runs inside the write, and only when the text differs.
    void set_Text(std::u16string v);
    int SelStart();
    void set_SelStart(int v);  // clamped to the text; the selection empties
    int SelLength();
    void set_SelLength(int v);  // clamped to what follows SelStart
    std::u16string SelText();
    // Replaces the selection; the caret goes after the written text.
    void set_SelText(const std::u16string& v);

    Event<> Change{&form()};

    // For the view; never load.
    const std::u16string& text_state() const { return text_; }
    int sel_start_state() const { return sel_start_; }
    int sel_length_state() const { return sel_length_; }

    bool takes_focus() const override { return true; }
    // The user moved the caret or selected; a negative length selects
    // backwards, leaving the caret at the start.
    void user_select(int start, int length);
    // Tab or Shift+Tab brought the keys here: a one-line box for a value, and a
    // list's text, select their whole text, so typing replaces it. The keypad
    // writes into the rich-text boxes behind a selection, so they keep their
    // caret; an output box takes nothing typed.
    void user_tabbed_in();
    // Typing: replaces the selection or inserts at the caret. Backspace
    // deletes the selection or the character before the caret. Enter and
    // other control characters do nothing.
    void default_key_press(int code) override;
    // Delete; Left and Right by a character, with Ctrl by a word (a run of
    // letters and digits); Home and End to the ends of the line, with Ctrl of
    // the whole text; Up, Down, Page Up and Page Down by the lines a box of
    // several lines shows. With Shift the moves select from the anchor;
    // Ctrl+A selects everything.
    void default_key_down(int code, int shift) override;

    // Text from outside the keyboard, as one edit: the selection is replaced
    // by `text` without its line breaks and other control characters, the
    // caret goes after it, and Change runs once. No key event is raised.
    // A box whose design refuses pastes (an output box) stays as it is, and
    // so does a number box given a character its keys could not type.
    bool accepts_paste() const { return design().accepts_paste; }
    void user_paste(std::u16string_view text);
    // Removes the selection as one edit (the view has copied it); an output
    // box keeps its text.
    void user_cut();
    std::u16string selected_text_state() const { return text_.substr(sel_start_, sel_length_); }
    int caret_state() const { return caret_at_start_ ? sel_start_ : sel_start_ + sel_length_; }

protected:
    void reset() override;
    void release() override;
    // Puts `text` in place of [start, start+length) and sets the caret;
    // runs Change when the text changed.
    void replace(int start, int length, const std::u16string& text, int caret);
    // The formats follow the text (rich-text box); the base keeps none.
    virtual void on_replace(int /*start*/, int /*length*/, int /*inserted*/, bool /*whole*/) {}
    virtual void on_caret_moved() {}
    virtual void on_text_edited() {}  // after a user's or code's edit, before Change
    // Where Home, End, Up, Down, Page Up or Page Down puts the caret; nothing
    // for a key that does not move it. One line holds the whole text here.
    virtual std::optional<int> caret_by_lines(int code) const;

    std::u16string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
    bool caret_at_start_ = false;  // a selection made backwards keeps its caret at the start

private:
    bool user_can_edit() const;
    void select_to(int anchor, int caret);
    void put_caret(int caret);
    std::optional<int> caret_after(int code, bool ctrl) const;
    int word_start_before(int at) const;
    int word_start_after(int at) const;
};

class TextBox : public EditBase {
public:
    TextBox(Form& f, Design d) : EditBase(f, std::move(d), ControlKind::text_box) { reset(); }
    int Alignment();
    void set_Alignment(int a);
};

}  // namespace platform
