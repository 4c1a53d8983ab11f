#pragma once

#include "accessibility_settings.h"

#include <QAbstractNativeEventFilter>

namespace melodeck {

// Windows' client-area animation setting and its text size (Settings > Accessibility),
// read again whenever the system announces a settings change.
class WindowsDesktopAccessibility final : public DesktopAccessibility,
                                          private QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit WindowsDesktopAccessibility(QObject *parent = nullptr);
    ~WindowsDesktopAccessibility() override;

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    void read();
};

} // namespace melodeck
