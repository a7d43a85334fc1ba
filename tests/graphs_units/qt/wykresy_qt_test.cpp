// The real graph window on the offscreen platform: a kind and a colour picked from the
// lists, "Rysuj" clicked, and the tangent in red reaches the screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "graphs_units/wykresy.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace {

using namespace platform;

TEST(GraphWindowOnScreen, TheTangentInRedIsPaintedOnThePlotArea) {
    numerion::set_decimal_separator(u',');
    FakeServices fakes;
    Application app{fakes.services()};
    numerion::dodaj_okna(app);
    qt::View view{app};
    auto& w = app.get<numerion::wykresy>();
    w.Show();
    view.sync();
    qt::FormWindow* window = view.window_of(w);
    ASSERT_NE(window, nullptr);
    w.kolor.user_pick(3);
    w.Combo1.user_pick(7);
    QTest::mouseClick(view.widget_of(w.rysuj), Qt::LeftButton);
    view.sync();
    ASSERT_EQ(w.surface_state().ops().size(), 41070u);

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

}  // namespace
