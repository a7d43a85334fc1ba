#pragma once
// What a screen reader hears of the program besides what it asks: Qt's
// accessibility events, kept to what is on the screen, and each window's
// answers, said where the keys are.
#include <QString>
#include <functional>
#include <vector>

#include "platform/forms.h"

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
