/*
 * Stops the caret's blink for the whole application once rest_ms passes with no key or click, by
 * setting the flash time to zero. wake and the destructor put back the saved blink.
 */
#include "platform/qt/caret.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform::qt {

int& CaretRest::rest_ms() {
    static int ms = 5000;
    return ms;
}

CaretRest::CaretRest() : flash_ms_(QGuiApplication::styleHints()->cursorFlashTime()) {
    rest_.setSingleShot(true);
    QObject::connect(&rest_, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    wake();
}

CaretRest::~CaretRest() { QGuiApplication::styleHints()->setCursorFlashTime(flash_ms_); }

void CaretRest::wake() {
    if (QGuiApplication::styleHints()->cursorFlashTime() != flash_ms_)
        QGuiApplication::styleHints()->setCursorFlashTime(flash_ms_);
    // Restarting the single-shot timer pushes the stop back a full rest after each key or click.
    rest_.start(rest_ms());
}

}  // namespace platform::qt
