/*
 * Reads the animation switch and the text size from Windows once at construction and again on each
 * WM_SETTINGCHANGE message. The object is its own native event filter, installed on the
 * application after the first read and removed in the destructor.
 */
#include "accessibility/windows_desktop_accessibility.h"

#include <QCoreApplication>
#include <QSettings>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace melodeck {

WindowsDesktopAccessibility::WindowsDesktopAccessibility(QObject *parent)
    : DesktopAccessibility(parent)
{
    read();
    if (auto *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

WindowsDesktopAccessibility::~WindowsDesktopAccessibility()
{
    if (auto *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

void WindowsDesktopAccessibility::read()
{
    BOOL animations = TRUE;
    // A failed query counts as animations on.
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0))
        animations = TRUE;
    // 100 to 225 (per cent); absent until the user changes it.
    const QSettings accessibility(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Accessibility"_s,
                                  QSettings::NativeFormat);
    bool ok = false;
    const int percent = accessibility.value(u"TextScaleFactor"_s, 100).toInt(&ok);
    // 150 gives 1.5; an unreadable value or one outside the range, such as 250, gives 1.0.
    const double scale = ok && percent >= 100 && percent <= 225 ? percent / 100.0 : 1.0;
    update({!animations, scale});
}

bool WindowsDesktopAccessibility::nativeEventFilter(const QByteArray &eventType, void *message,
                                                    qintptr *)
{
    if (eventType == "windows_generic_MSG" &&
        static_cast<const MSG *>(message)->message == WM_SETTINGCHANGE)
        read();
    // False lets the message go on to Qt and other filters.
    return false;
}

} // namespace melodeck
