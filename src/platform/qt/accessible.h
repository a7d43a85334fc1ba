#pragma once
// What a screen reader learns of the program through the desktop's
// accessibility interface: each window a window with its name; each control
// its name, its role and its state; and actions that go through the model,
// as the user's click does, so the view never shows what the program does not
// compute with.
#include <QString>
#include <functional>

#include "platform/forms.h"

class QObject;
class QTextEdit;

namespace platform::qt {

// Gives the view's windows and controls their accessible interfaces (the
// first call; later ones do nothing).
void install_accessibility();
// Makes sure the interface a widget has is the view's own: one asked for
// while the widget was still being built is Qt's, and would stay.
void renew_accessible_interface(QObject* widget);

// A window's name, also its title: the program's table, else its caption.
QString window_name(const Form& f);
// A control's name: its caption as shown where that is words, digits or a
// single arithmetic sign; else its tooltip; else the program's table. Boxes
// and lists, whose caption is their first text, by tooltip or table alone.
QString reader_name(const Control& c);
// A screen reader hears of a rich-text box's changes from the view
// (BoxReports): Qt would tell of every change of the box's document, in the
// document's positions, the separators of the blocks a long text is held in
// among them.
void report_text_changes_from_the_model(QTextEdit& box);
// Each box whose name takes this label's caption.
void for_each_named_by(const Control& label, const std::function<void(const Control&)>& f);

}  // namespace platform::qt
