#pragma once

#include <QObject>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck::host {

// The title bar follows the user's app mode: dark while "AppsUseLightTheme" is 0, light
// otherwise, and left as the system drew it while the value cannot be read. The platform
// reads the setting again whenever the system's colourisation changes.
class WindowTitleBarTheme
{
public:
    using ReadAppsUseLightTheme = std::function<std::optional<quint32>()>;
    using ApplyDarkMode = std::function<void(bool dark)>;

    WindowTitleBarTheme(ReadAppsUseLightTheme read, ApplyDarkMode apply)
        : m_read(std::move(read)), m_apply(std::move(apply))
    {
    }

    void refresh()
    {
        if (const std::optional<quint32> light = m_read())
            m_apply(*light == 0);
    }

private:
    ReadAppsUseLightTheme m_read;
    ApplyDarkMode m_apply;
};

// Makes `window`'s title bar follow the app mode for as long as the result lives (Windows:
// the personalisation key and the window's immersive dark mode; elsewhere nothing).
std::unique_ptr<QObject> followTitleBarTheme(QWindow &window);

} // namespace melodeck::host
