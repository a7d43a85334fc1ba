// The real graph window on the offscreen platform: a kind and a colour picked from the
// lists, "Rysuj" clicked, and the tangent in red reaches the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>

#include "graphs_units/rysunek_okna.h"
#include "graphs_units/wykresy.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "support/painted_lines.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

using namespace platform;
namespace wykres = numerion::wykres;

// The pen of the window feeding both its picture and the lines as the view
// painted them before the picture kept them; the picture closes the gaps Qt's painter
// leaves, and differs from it by no more than that.
struct Oba final : wykres::Plotno {
    Surface surface{667, 667, 1.0 / 15, 0xB7B7B7};
    test::PaintedLines painted{1.0 / 15};
    void kolor(int c) override { surface.set_ForeColor(c); }
    void ustaw(float X, float Y) override { surface.set_pen(X, Y); }
    void linia(float X, float Y) override {
        painted.line(surface.ForeColor(), surface.CurrentX(), surface.CurrentY(), X, Y);
        surface.line_to(X, Y);
    }
};

// The picture and Qt's painting of the same lines, each within a pixel of the other.
// Where curves cross, the one drawn later may cover the other's pixels a pixel away
// from where it covers Qt's, so there only the picture's pixels are held to Qt's.
void expect_near(const Oba& oba, const std::string& what, bool both_ways) {
    const QImage qt = oba.painted.image(667, 667, 0xB7B7B7);
    EXPECT_EQ(test::strays(*oba.surface.picture(), qt, 0xB7B7B7, true).count, 0) << what << ": drawn away from Qt's";
    if (both_ways) {
        EXPECT_EQ(test::strays(*oba.surface.picture(), qt, 0xB7B7B7, false).count, 0) << what << ": Qt's left out";
    }
}

TEST(GraphWindowOnScreen, EveryKindLiesWithinAPixelOfWhereTheViewPaintedItsLines) {
    using wykres::Krzywa;
    const wykres::Funkcja funkcje[] = {
        {Krzywa::liniowa, 1.5, -3},          {Krzywa::liniowa, 0, 0},        {Krzywa::liniowa, -40, 7},
        {Krzywa::kwadratowa, 0.5, -1, -6},   {Krzywa::kwadratowa, -3, 2, 19}, {Krzywa::wymierna, 2, 1, 1, -3},
        {Krzywa::wymierna, -9.14, 2.39, 7.59, -2.46}, {Krzywa::sinus}, {Krzywa::cosinus},
        {Krzywa::tangens},                   {Krzywa::cotangens},
    };
    // Every kind alone, in every colour, and all of them on one surface.
    Oba razem;
    for (const wykres::Funkcja& f : funkcje)
        for (int kolor = 0; kolor <= 6; ++kolor) {
            Oba oba;
            for (Oba* o : {&oba, &razem}) numerion::test::rysuj_jak_okno(f, kolor, *o);
            ASSERT_NE(oba.surface.picture(), nullptr);
            expect_near(oba, std::to_string(static_cast<int>(f.krzywa)) + " in colour " + std::to_string(kolor), true);
        }
    expect_near(razem, "all kinds together", false);
}

// The whole program with the view, the graph window shown.
struct GraphWindowShown : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    std::optional<qt::View> view;
    numerion::wykresy* okno = nullptr;
    void SetUp() override {
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
        view.emplace(app);
        okno = &app.get<numerion::wykresy>();
        okno->Show();
        view->sync();
        ASSERT_NE(view->window_of(*okno), nullptr);
    }
    // The window has Qt's keyboard, as after a user's click on it.
    void activate() {
        view->window_of(*okno)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window_of(*okno), 5000));
    }
};

TEST_F(GraphWindowShown, TheTangentInRedIsPaintedOnThePlotArea) {
    auto& w = *okno;
    qt::View& view = *this->view;
    qt::FormWindow* window = view.window_of(w);
    w.kolor.user_pick(3);
    w.Combo1.user_pick(7);
    QTest::mouseClick(view.widget_of(w.rysuj), Qt::LeftButton);
    view.sync();
    ASSERT_NE(w.surface_state().picture(), nullptr);

    const QImage shot = window->grab().toImage();
    // tan 0.5 = 0.546: (6360 + 60, 3000 - 65.6) twips, about (428, 196) pixels
    int red = 0;
    for (int y = 193; y <= 198; ++y) red += shot.pixelColor(428, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 0);
    // x = -1.5: tan = -14.1, about (412, 313) pixels; between the branches nothing is drawn
    red = 0;
    for (int y = 310; y <= 316; ++y) red += shot.pixelColor(412, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 0);
    EXPECT_EQ(shot.pixelColor(300, 100), QColor(0xB7, 0xB7, 0xB7));

    QTest::mouseClick(view.widget_of(w.wyczysc), Qt::LeftButton);
    view.sync();
    const QImage cleared = window->grab().toImage();
    EXPECT_EQ(cleared.pixelColor(428, 196), QColor(0xB7, 0xB7, 0xB7)) << "the graph goes";
    EXPECT_EQ(cleared.pixelColor(424, 100), QColor(0, 0, 0)) << "the axis stays";
}

// A click into the kind list, then the arrows where Qt has the keyboard: each one
// chooses the next kind, though every choice hands the model's keys to a box and the
// view follows the model's focus.
TEST_F(GraphWindowShown, TheArrowsWalkTheKindListItemByItem) {
    auto& w = *okno;
    qt::View& view = *this->view;
    ASSERT_NO_FATAL_FAILURE(activate());
    w.Combo1.user_pick(6);  // "cosinus"
    view.sync();
    auto* combo = qobject_cast<QComboBox*>(view.widget_of(w.Combo1));
    ASSERT_NE(combo, nullptr);
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    view.sync();
    ASSERT_EQ(w.focused(), &w.Combo1);
    struct Step {
        Qt::Key key;
        const char16_t* shown;
    };
    for (const Step& step : {Step{Qt::Key_Down, u"tangens"}, Step{Qt::Key_Down, u"cotangens"}, Step{Qt::Key_Up, u"tangens"}}) {
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_NE(keyboard, nullptr);
        QTest::keyClick(keyboard, step.key);
        EXPECT_EQ(w.Combo1.text_state(), step.shown);
        view.sync();  // the view follows the model's focus
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now == combo || now == combo->lineEdit()) << "Qt's keyboard stays in the list";
    }
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("tangens"));
}

// Shift+Tab back into a coefficient box shows its whole text selected, as the model has it,
// so the next digit replaces it.
TEST_F(GraphWindowShown, TabIntoACoefficientBoxShowsItsTextSelected) {
    auto& w = *okno;
    qt::View& view = *this->view;
    ASSERT_NO_FATAL_FAILURE(activate());
    w.Combo1.user_pick(0);  // the keys go to the first coefficient
    view.sync();
    auto* box = qobject_cast<QLineEdit*>(view.widget_of(w.T1));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Tab);
    view.sync();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    view.sync();
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_3);
    EXPECT_EQ(w.T1.text_state(), u"3");
}

}  // namespace
