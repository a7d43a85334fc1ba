#pragma once
// What the widget kinds share inside the view: the factories the view calls,
// and the small comparisons every kind's sync makes.
#include <QString>

#include "platform/qt/fonts.h"
#include "platform/qt/widgets.h"

class QLabel;
class QLineEdit;
class QTextEdit;

namespace platform::qt {

class ChunkedParagraph;

ControlWidget* make_label_widget(Control& c, QWidget* parent);
ControlWidget* make_button_widget(Control& c, QWidget* parent);
ControlWidget* make_option_widget(OptionButton& c, QWidget* parent);
ControlWidget* make_picture_widget(PictureBox& c, QWidget* parent, const PicturePainter& pictures);
ControlWidget* make_line_widget(LineShape& c, QWidget* parent);
ControlWidget* make_text_widget(TextBox& c, QWidget* parent);
ControlWidget* make_rich_widget(RichTextBox& c, QWidget* parent);
ControlWidget* make_combo_widget(ComboBox& c, QWidget* parent);
ControlWidget* make_list_widget(ListBox& c, QWidget* parent);

// Every edit reaches the model through the view's key routing; a box widget
// only reports where the user put the caret or the selection.
void report_caret(QLineEdit& e, EditBase& box);
// The model's caret and selection while the box has the keys; otherwise the
// caret at the start and no selection, so a box nobody edits shows the start
// of its text (a sign, the leading digits), as the platform's boxes do.
void show_selection(QLineEdit& e, const EditBase& box);
// A box takes the keys only when the model says so, and no edit reaches it but
// through the model: no context menu, no drops.
void leave_editing_to_the_model(QWidget& w);

// The text a rich-text box widget shows, which its document may hold in
// several blocks whose separators are none of its characters.
const ChunkedParagraph& paragraph_of(const QTextEdit& rich);
// Where a click at a point of a rich-text box's text area puts the caret, in its text.
int caret_for_click(const QTextEdit& rich, QPoint at);
// The line a rich-text box shows a position of its text on: where the line
// starts in the text and where the next one starts (the end of the text).
struct ShownLine {
    int start, end;
};
ShownLine shown_line_round(const QTextEdit& rich, int at);
// Where a character of a line edit's text shows in it, after its alignment
// and its scroll, at a cost that does not grow with the text; nothing
// outside the text.
QRect shown_line_character(QLineEdit& e, int at);
// The character a line edit shows at a point of it, -1 where none shows.
int line_character_at(QLineEdit& e, QPoint at);
// Where a character of a rich-text box's text shows in its text area.
QRect shown_character(const QTextEdit& rich, int at);
// Where a character of a label's plain caption (its text()) shows in the
// label, nothing where it is not drawn; and the position nearest a point.
QRect shown_caption_character(const QLabel& label, int at);
int caption_position_at(const QLabel& label, QPoint at);

// The width a line edit's text has without scrolling: the field less the
// edit's own margin of two pixels a side, and the caret.
inline int line_edit_room(int field_width) { return field_width - 2 * 2 - 2; }

inline Qt::Alignment qt_alignment(int a) {
    switch (a) {
    case align_right: return Qt::AlignRight;
    case align_centre: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

inline QString shown(const Props& p) { return shown_text(p.font.name, p.caption); }

// What a caption's look depends on: its text, its font and the room it has.
inline bool caption_changed(const Props& p, const Props& was, bool all) {
    return all || p.caption != was.caption || !(p.font == was.font) || p.width != was.width;
}
inline bool colours_changed(const Props& p, const Props& was, bool all) {
    return all || p.fore_colour != was.fore_colour || p.back_colour != was.back_colour;
}
inline bool font_changed(const Props& p, const Props& was, bool all) { return all || !(p.font == was.font); }

inline void position_of_selection(const EditBase& e, int& anchor, int& caret) {
    anchor = e.sel_start_state();
    caret = anchor + e.sel_length_state();
}

}  // namespace platform::qt
