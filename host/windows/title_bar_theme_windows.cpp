/*
 * Keeps a window's title bar in step with the user's light or dark app setting in the registry.
 * The theme object gets a function that reads the setting and one that applies the result to the
 * window; it is refreshed once at construction and again when Windows reports a colour change to
 * that window.
 */
#include "title_bar_theme.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <dwmapi.h>
#include <windows.h>

namespace melodeck::host {

namespace {

constexpr DWORD kUseImmersiveDarkMode = 20;

std::optional<quint32> readAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(
            HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
            L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return quint32(value);
}

class TitleBarThemeFilter final : public QObject, public QAbstractNativeEventFilter
{
public:
    // winId() creates the native window if there is none yet. m_window is declared before m_theme,
    // so the handle is set before the theme object can call the lambda that uses it.
    explicit TitleBarThemeFilter(QWindow &window)
        : m_window(reinterpret_cast<HWND>(window.winId())),
          m_theme(readAppsUseLightTheme, [this](bool dark) {
              // The attribute is read as a four-byte BOOL, so the one-byte bool cannot be passed
              // directly.
              const BOOL value = dark ? TRUE : FALSE;
              DwmSetWindowAttribute(m_window, kUseImmersiveDarkMode, &value, sizeof(value));
          })
    {
        m_theme.refresh();
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TitleBarThemeFilter() override
    {
        // The application object may already be gone when this filter is destroyed.
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->hwnd == m_window && msg->message == WM_DWMCOLORIZATIONCOLORCHANGED)
            m_theme.refresh();
        // False lets the message go on to its normal handling; this filter only observes.
        return false;
    }

private:
    HWND m_window;
    WindowTitleBarTheme m_theme;
};

} // namespace

std::unique_ptr<QObject> followTitleBarTheme(QWindow &window)
{
    return std::make_unique<TitleBarThemeFilter>(window);
}

} // namespace melodeck::host
