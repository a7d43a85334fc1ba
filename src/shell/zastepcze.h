#pragma once
// Windows whose own contents come later: each already has its frame, its place, its way
// back and its close key, so switching and lifetimes behave as they will.
#include <string>

#include "platform/forms.h"

namespace numerion::zastepcze {

// The formula editor: `powrot` shows the main window where the editor stands.
class wzory : public platform::RoundWindow {
public:
    explicit wzory(platform::Application& app);
    platform::Label tytul;
    platform::Button powrot, koniec;
    void Form_Load() override { make_round(); }
    void powrot_Click();
    void koniec_Click() { close_window(); }
};

// Adds every stand-in to the application.
void dodaj_wszystkie(platform::Application& app);

}  // namespace numerion::zastepcze
