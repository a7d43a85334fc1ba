#pragma once
// The program's windows on a real X server under a window manager, driven as a user
// drives them: the pointer and the keyboard through xdotool, through the X server,
// to whichever window the system gave them. Each step waits, up to many seconds on a
// busy machine, until the program has handled it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "platform/qt/form_window.h"
#include "platform/qt/view.h"
#include "platform/qt/window_manager.h"
#include "platform/qt/x11_probe.h"
#include "support/katalog_roboczy.h"
#include "support/u16.h"
#include "text/liczby.h"
#include "windows/okna.h"

namespace numerion::test {

class NaEkranie : public ::testing::Test {
protected:
    // The view comes after the windows, as in the program.
    static platform::Application& z_oknami(platform::Application& app) {
        set_decimal_separator(u',');
        dodaj_okna(app);
        return app;
    }
    bool czekaj(const std::function<bool()>& warunek) {
        return QTest::qWaitFor(
            [&] {
                view.sync();
                return warunek();
            },
            probe::deadline_ms);
    }
    bool aktywne(platform::Form& f) {
        return czekaj([&] { return okno(f) && probe::active_window() == id(f); });
    }
    platform::qt::FormWindow* okno(platform::Form& f) { return view.window_of(f); }
    std::uint32_t id(platform::Form& f) { return static_cast<std::uint32_t>(okno(f)->winId()); }
    // A click in the middle of a control; done once the program has handled the release.
    void kliknij(const platform::Control& c) {
        const QPoint srodek = okno(c.form())->geometry().topLeft() +
                              QPoint(c.props().left + c.props().width / 2, c.props().top + c.props().height / 2);
        const int przed = wejscie_.zwolnienia;
        ASSERT_TRUE(probe::xdotool({"mousemove", QString::number(srodek.x()), QString::number(srodek.y()), "click", "1"}))
            << s(c.name());
        ASSERT_TRUE(czekaj([&] { return wejscie_.zwolnienia > przed; })) << s(c.name());
    }
    // Typed on the keyboard; done once the program has handled every key.
    void pisz(const char* znaki) {
        const QString tekst = QString::fromUtf8(znaki);
        const int przed = wejscie_.znaki;
        ASSERT_TRUE(probe::xdotool({"type", "--delay", "40", "--", tekst}));
        ASSERT_TRUE(czekaj([&] { return wejscie_.znaki >= przed + tekst.size(); })) << znaki;
    }
    // One key by its X name ("Tab", "space", "shift+Tab", "Down"); done once handled.
    void klawisz(const char* nazwa) {
        const int przed = wejscie_.klawisze;
        ASSERT_TRUE(probe::xdotool({"key", nazwa}));
        ASSERT_TRUE(czekaj([&] { return wejscie_.klawisze > przed; })) << nazwa;
    }
    // Tab (or Shift+Tab) until the control has the keys, and Qt's focus with them, so
    // that it shows its mark.
    void tab_do(const platform::Control& c, bool wstecz = false) {
        platform::Form& f = c.form();
        for (std::size_t i = 0; i <= f.controls().size() && f.focused() != &c; ++i) {
            klawisz(wstecz ? "shift+Tab" : "Tab");
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_EQ(f.focused(), &c) << "Tab never reaches " << s(c.name());
        ASSERT_TRUE(czekaj([&] { return QGuiApplication::focusObject() == view.widget_of(c); })) << s(c.name());
    }

    // Counts the mouse releases and the keys the program receives, so that a test knows
    // when its input has been handled.
    struct Wejscie : QObject {
        int zwolnienia = 0, znaki = 0, klawisze = 0;
        Wejscie() { qApp->installEventFilter(this); }
        ~Wejscie() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* o, QEvent* e) override {
            // Counted at the window, which hands each event on to its widgets.
            if (!o->isWindowType()) return false;
            if (e->type() == QEvent::MouseButtonRelease) ++zwolnienia;
            if (e->type() == QEvent::KeyPress) {
                ++klawisze;
                if (!static_cast<QKeyEvent*>(e)->text().isEmpty()) ++znaki;
            }
            return false;
        }
    };

    Wejscie wejscie_;
    KatalogRoboczy katalog_;
    platform::FakeServices fakes;
    platform::Application app{fakes.services()};
    platform::qt::View view{z_oknami(app)};
};

}  // namespace numerion::test
