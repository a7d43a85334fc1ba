#pragma once
// Editable text with a caret and a selection: the text box, the rich-text box
// and the text part of the combo box share these rules.
#include <optional>
#include <string>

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
    void user_select(int start, int length);  // the user moved the caret or selected
    // Typing: replaces the selection or inserts at the caret. Backspace
    // deletes the selection or the character before the caret. Enter and
    // other control characters do nothing.
    void default_key_press(int code) override;
    // Delete, Left, Right, Home, End.
    void default_key_down(int code, int shift) override;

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

    std::u16string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
};

class TextBox : public EditBase {
public:
    TextBox(Form& f, Design d) : EditBase(f, std::move(d), ControlKind::text_box) {}
    int Alignment();
    void set_Alignment(int a);
};

}  // namespace platform
