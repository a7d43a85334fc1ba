/*
 * Backs the model's platform interfaces with Qt: it opens web pages through the desktop handler,
 * leaves the event loop, and reports the primary screen's size in twips.
 */
#include "platform/qt/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "platform/design.h"

namespace platform::qt {

void DesktopUrlOpener::open(const std::u16string& url) {
    const QUrl u(QString::fromStdU16String(url), QUrl::StrictMode);
    // Only well-formed http and https addresses reach the desktop handler; any other input is
    // dropped silently.
    if (!u.isValid() || (u.scheme() != u"https" && u.scheme() != u"http")) return;
    QDesktopServices::openUrl(u);
}

void EventLoopEnd::end() { QCoreApplication::exit(0); }

namespace {
QRect screen_rect() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 pixel area stands in.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

int PrimaryScreen::width_twips() const { return screen_rect().width() * twips_per_pixel; }
int PrimaryScreen::height_twips() const { return screen_rect().height() * twips_per_pixel; }

}  // namespace platform::qt
