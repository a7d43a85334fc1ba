#pragma once
// The caret blinks while the user works and stands still once nothing has
// been typed or clicked for a few seconds, as the platform's does: an idle
// program does not wake twice a second to blink it.
#include <QObject>
#include <QTimer>

namespace platform::qt {

class CaretRest : public QObject {
public:
    CaretRest();
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;
    // A key or a click: the caret blinks again, for a while.
    void wake();
    // How long the caret blinks after the last key or click; tests shorten it.
    static int& rest_ms();

private:
    int flash_ms_;  // the desktop's blink
    QTimer rest_;
};

}  // namespace platform::qt
