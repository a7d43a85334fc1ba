// What a control shows can be read, through the real view on the offscreen
// platform: disabled labels and boxes, whole texts and captions, drop-downs as
// wide as their items, boxes nobody edits showing their start.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <memory>

#include "graphs_units/jednostki.h"
#include "graphs_units/wykresy.h"
#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "shell/informacje.h"
#include "text/liczby.h"
#include "tool_windows/lpierwsze.h"
#include "windows/okna.h"

namespace {

using namespace platform;

struct Readable : ::testing::Test {
    FakeServices fakes;
    Application app{fakes.services()};
    std::unique_ptr<qt::View> view;
    Readable() {
        numerion::set_decimal_separator(u',');
        numerion::dodaj_okna(app);
        view = std::make_unique<qt::View>(app);
    }
    template <class W>
    W& open() {
        W& w = app.get<W>();
        w.Show();
        view->sync();
        return w;
    }
    template <class T>
    T* widget(const Control& c) {
        return qobject_cast<T*>(view->widget_of(c));
    }
    // How far apart, by lightness, the farthest pixel of an image lies from a colour.
    static int farthest_from(const QImage& image, const QColor& back) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                most = std::max(most, std::abs(qGray(image.pixel(x, y)) - qGray(back.rgb())));
        return most;
    }
    // A box shows its whole text when showing it from its start and from its
    // end gives the same pixels: nothing had to scroll.
    static bool shows_whole_text(QLineEdit& e) {
        const QSignalBlocker b(e);
        e.setCursorPosition(0);
        const QImage from_start = e.grab().toImage();
        e.setCursorPosition(static_cast<int>(e.text().size()));
        const QImage from_end = e.grab().toImage();
        e.setCursorPosition(0);
        return from_start == from_end;
    }
};

TEST_F(Readable, DisabledLabelsAndBoxesGreyApartFromTheirBack) {
    auto& w = open<numerion::wykresy>();
    w.p.set_Text(u"-6,9146");
    view->sync();
    // White on grey 128, disabled: the caption must not vanish into its grey.
    for (const Label* l : {&w.Label12, &w.Label9, &w.Label15, &w.Label16, &w.Label10}) {
        QWidget* label = view->widget_of(*l);
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->isEnabled());
        EXPECT_GE(farthest_from(label->grab().toImage(), QColor(128, 128, 128)), 60) << QString::fromStdU16String(l->name()).toStdString();
    }
    auto* box = widget<QLineEdit>(w.p);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isEnabled());
    const QColor base = box->palette().color(QPalette::Disabled, QPalette::Base);
    EXPECT_GE(farthest_from(box->grab().toImage().copy(box->rect().adjusted(3, 3, -3, -3)), base), 60);
}

TEST_F(Readable, AnOutputBoxShowsItsWholeTextInASmallerFont) {
    auto& j = open<numerion::jednostki>();
    j.wybor.user_pick(2);                // długość
    j.jednostka1.user_pick(9);           // mikromert
    j.jednostka2.user_pick(5);           // jednostka astronomiczna [AU]
    j.ilosc1.set_Text(u"1");
    j.oblicz.user_click();
    view->sync();
    ASSERT_EQ(j.ilosc2.text_state(), u"6,68458712226845E-18");  // 1e-6 / 149597870700
    auto* box = widget<QLineEdit>(j.ilosc2);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows_whole_text(*box));
    // The longest number text there is, and back to a short one in the design's font.
    j.ilosc2.set_Text(u"-1,23456789012345E-300");
    view->sync();
    EXPECT_TRUE(shows_whole_text(*box));
    j.ilosc2.set_Text(u"2,54");
    view->sync();
    EXPECT_EQ(box->font().pointSizeF(), 12);
}

TEST_F(Readable, ALabelShowsItsWholeCaption) {
    auto& h = open<numerion::pomoc_p>();
    auto* label = widget<QLabel>(h.Label2);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->text().endsWith(QStringLiteral("ZAPRASZAMY")));
    const QRect room = label->contentsRect();
    const QRect needed = QFontMetrics(label->font()).boundingRect(room, Qt::TextWordWrap | label->alignment(),
                                                                  label->text());
    EXPECT_LE(needed.height(), room.height());
    EXPECT_LE(needed.width(), room.width());
}

TEST_F(Readable, ADropDownIsAsWideAsItsLongestItem) {
    auto& w = open<numerion::wykresy>();
    auto& l = open<numerion::lpierwsze>();
    for (const ComboBox* c : {&w.Combo1, &l.rodzaj}) {
        auto* combo = widget<QComboBox>(*c);
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << combo->currentText().toStdString();
        const QRect screen = list->window()->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(list->window()->geometry()));
        combo->hidePopup();
    }
    auto* kinds = widget<QComboBox>(w.Combo1);
    EXPECT_GE(kinds->view()->sizeHintForColumn(0),
              QFontMetrics(kinds->view()->font()).horizontalAdvance(QStringLiteral("F. TRYGONOMETRYCZNE")));
}

// A list's chosen item shows whole beside the arrow, in a smaller font where it is
// wider than the list's text part; text that is no item keeps the list's font.
TEST_F(Readable, AListShowsItsChosenItemWhole) {
    auto& l = open<numerion::lpierwsze>();
    auto* kind = widget<QComboBox>(l.rodzaj);
    ASSERT_NE(kind, nullptr);
    QLineEdit& text = *kind->lineEdit();
    const qreal own = kind->font().pointSizeF();
    l.rodzaj.user_pick(0);
    view->sync();
    ASSERT_EQ(text.text(), QStringLiteral("Ilość czynników pierwszych"));
    EXPECT_TRUE(shows_whole_text(text));
    EXPECT_LE(QFontMetricsF(text.font()).horizontalAdvance(text.text()), text.width() - 2 * 2)
        << "beside the arrow, within the field's margins";
    EXPECT_LT(text.font().pointSizeF(), own) << "the list's own font is too wide for it";
    l.rodzaj.user_pick(3);
    view->sync();
    EXPECT_EQ(text.font().pointSizeF(), own) << "\"Dzielniki\" fits as it is";
    l.rodzaj.set_Text(u"Ilość czynników pierwszych, czyli");
    view->sync();
    EXPECT_EQ(text.font().pointSizeF(), own) << "no item: the list's font";
}

TEST_F(Readable, ABoxNobodyEditsShowsTheStartOfItsText) {
    auto& w = open<numerion::wykresy>();
    qt::FormWindow* window = view->window_of(w);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* t1 = widget<QLineEdit>(w.T1);
    auto* t2 = widget<QLineEdit>(w.T2);
    QTest::mouseClick(t1, Qt::LeftButton);
    view->sync();
    ASSERT_EQ(w.focused(), &w.T1);
    for (char c : std::string("-12.5")) QTest::keyClick(window, c);
    view->sync();
    ASSERT_EQ(w.T1.text_state(), u"-12.5");
    EXPECT_EQ(t1->cursorPosition(), 5) << "while typed into, the caret shows where it is";
    QTest::mouseClick(t2, Qt::LeftButton);
    view->sync();
    ASSERT_EQ(w.focused(), &w.T2);
    EXPECT_EQ(t1->cursorPosition(), 0) << "the sign is in sight";
    EXPECT_EQ(w.T1.sel_start_state(), 5) << "the model's caret stays where it was";

    // A unit picked from a list that does not have the keys shows its name's start.
    auto& j = open<numerion::jednostki>();
    j.wybor.user_pick(2);
    j.jednostka2.user_pick(5);
    view->sync();
    auto* unit = widget<QComboBox>(j.jednostka2);
    ASSERT_EQ(unit->lineEdit()->text(), QStringLiteral("jednostka astronomiczna [AU]"));
    EXPECT_FALSE(unit->hasFocus());
    EXPECT_EQ(unit->lineEdit()->cursorPosition(), 0);
}

TEST_F(Readable, TheFractionBarHoldsItsWholePen) {
    auto& w = open<numerion::wykresy>();
    w.Combo1.user_pick(2);   // the rational template shows Line17, 2 pixels wide at y 216
    view->sync();
    const QImage shot = view->window_of(w)->grab().toImage();
    int black_rows = 0;
    for (int y = 213; y <= 219; ++y) black_rows += shot.pixelColor(130, y) == QColor(0, 0, 0);
    EXPECT_EQ(black_rows, 2);
}

}  // namespace
