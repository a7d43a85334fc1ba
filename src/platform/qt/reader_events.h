#pragma once
// What a screen reader hears of the program besides what it asks: Qt's
// accessibility events, kept to what is on the screen, and each window's
// answers, said where the keys are.
#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/forms.h"

class QObject;
class QWidget;

namespace platform::qt {

// Only what is shown sends events: a window made ahead or hidden sends none
// (a screen reader reads a window afresh when it becomes active), and a
// window shown or hidden as a whole sends its own, not one for each control
// in it. The first call installs it; later ones do nothing.
void speak_only_of_what_is_shown();

// What a box named for a result reads while it holds nothing: the message
// (an error) on the label the program's table names for it.
QString message_read_from(const Control& box);

using WidgetOf = std::function<QWidget*(const Control&)>;

// What a screen reader is told of a window's boxes, by the view itself: a
// change of what a box reads once, at its place, then its caret, then its
// selection; a list's text that a pick replaced as the new text alone, with
// no caret or selection; a list's change once. Qt's own reports of these are
// dropped: Qt tells the caret before the text it belongs to, a line's edit
// as its whole text gone and the new one come, the caret and selection it
// moves for a picked item before the item, and a list's new item once for
// each step of a sync. Nothing is done while no screen reader listens.
class BoxReports {
public:
    // The boxes whose reading the controls just changed may have changed: the
    // boxes among them, and those that read the message of a label among them.
    std::vector<const Control*> touched(const std::vector<const Control*>& changed) const;
    // Before the boxes are brought to the model: what a box not looked at yet
    // reads is what the reader knew.
    void before_sync(const std::vector<const Control*>& boxes, const WidgetOf& widget_of);
    // Tells what changed since. Returns what was written into a keypad box
    // while the keys are elsewhere (a key's "SIN", a pick's formula), which
    // the eye sees appear and the reader hears of no other way.
    QStringList after_sync(const std::vector<const Control*>& boxes, const WidgetOf& widget_of);
    // What the boxes read now is no news (a load).
    void note_all(const Form& form, const WidgetOf& widget_of);

private:
    struct Told {
        QString text;
        int caret = 0, selection_start = 0, selection_end = 0;
        int list_index = -1, list_items = 0;
    };
    static Told read_now(const Control& box, QWidget* w);
    std::unordered_map<const Control*, Told> told_;
};

// A window's answers to what its user did (its result boxes and message
// labels, from the program's table), said to a screen reader where the keys
// are as they are written on the screen: "wynik: 14", "BŁĄD: Nieprawidłowe
// liczby", also when the same answer comes again; never an emptied one. The
// keys stay where they are. Nothing is done while no screen reader listens.
class SpokenAnswers {
public:
    explicit SpokenAnswers(const Form& form);
    // What the answers show now is no news (the form was loaded).
    void note_all(const WidgetOf& widget_of);
    // An answer read from its widget (a box, not a label's caption): its
    // widget is brought to the model before the answers are said.
    bool read_from_widget(const Control& c) const;
    // Says what was written among the controls just brought to the model,
    // when the window is on the screen.
    void say_changes(QWidget& window, const std::vector<const Control*>& changed, const WidgetOf& widget_of);
    // Says these words, when the window is on the screen: the answers, or
    // what a key wrote where typing goes (BoxReports::after_sync).
    void say_written(QWidget& window, const QStringList& written);

private:
    struct Answer {
        const Control* control;
        QString seen;         // what it showed when last looked at
        unsigned writes = 0;  // how often the program had written it then
    };
    std::vector<Answer> answers_;
};

}  // namespace platform::qt
