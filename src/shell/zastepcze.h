#pragma once
// Windows whose own contents come later: each already has its frame, its place, its way
// back and its close key, so switching and lifetimes behave as they will.
#include <string>

#include "platform/forms.h"
#include "shell/przelaczanie.h"

namespace numerion::zastepcze {

// A number-tool window: the round frame, the tool row with its own button selected, and
// `koniec`, which ends the program.
class OknoNarzedzia : public platform::RoundWindow {
public:
    OknoNarzedzia(platform::Application& app, std::u16string name, std::u16string title, int own);

    platform::Label tytul;
    platform::OptionButton kalkulator, dzielnik, systemy_licz, rownania, stat, pierwsze;
    platform::Button koniec;

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void koniec_Click() { close_window(); }

private:
    RzadNarzedzi row() { return {&kalkulator, &dzielnik, &systemy_licz, &rownania, &stat, &pierwsze}; }
};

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
