#pragma once
// What a screen reader hears of the program besides what it asks: Qt's
// accessibility events, kept to what is on the screen, and each window's
// answers, said where the keys are.
#include <QString>
#include <functional>
#include <vector>

#include "platform/forms.h"

class QLineEdit;
class QObject;
class QWidget;

namespace platform::qt {

// Only what is shown sends events: a window made ahead or hidden sends none
// (a screen reader reads a window afresh when it becomes active), and a
// window shown or hidden as a whole sends its own, not one for each control
// in it. The first call installs it; later ones do nothing.
void speak_only_of_what_is_shown();

// A line's text replaced as a whole (a list's text part after a pick), told
// to a screen reader once, as the new text: Qt tells of the caret and the
// selection it moves for a new text before the text itself, and a reader
// speaks them as a change of the selection in the text it still knew
// ("unselected", "ia selected") before the item picked. The line's own text
// events are held back while this lives; at its end the reader hears the
// new text, or, where the text stayed, the caret and the selection moved.
class LineReplaced {
public:
    explicit LineReplaced(QLineEdit& line);
    ~LineReplaced();
    LineReplaced(const LineReplaced&) = delete;
    LineReplaced& operator=(const LineReplaced&) = delete;

private:
    QLineEdit& line_;
    QObject* held_before_;
    QString text_;
    int caret_, selection_start_, selection_length_;
};

// What a box named for a result reads while it holds nothing: the message
// (an error) on the label the program's table names for it.
QString message_read_from(const Control& box);

// A window's answers to what its user did (its result boxes and message
// labels, from the program's table), said to a screen reader where the keys
// are as they change on the screen: "wynik: 14", "BŁĄD: Nieprawidłowe
// liczby". The keys stay where they are. Nothing is done while no screen
// reader listens.
class SpokenAnswers {
public:
    using WidgetOf = std::function<QWidget*(const Control&)>;
    explicit SpokenAnswers(const Form& form);
    // What the answers show now is no news (the form was loaded).
    void note_all(const WidgetOf& widget_of);
    // Says what changed among the controls just brought to the model, when
    // the window is on the screen.
    void say_changes(QWidget& window, const std::vector<const Control*>& changed, const WidgetOf& widget_of);

private:
    struct Answer {
        const Control* control;
        QString seen;  // what it showed when last looked at
    };
    std::vector<Answer> answers_;
};

}  // namespace platform::qt
