#pragma once

#include <QEvent>
#include <QWindow>

#include <mutex>

namespace melodeck::host {

// The updater's two notices, posted to the main window.
inline constexpr QEvent::Type kUpdaterDismissedEvent = QEvent::Type(QEvent::User + 0x51);
inline constexpr QEvent::Type kShutdownRequestEvent = QEvent::Type(QEvent::User + 0x52);

// The window that the updater's callbacks post to, from whatever thread calls them; once
// cleared, posts go nowhere. Posting is all a callback does, so everything else of the update
// channel happens on the window's thread.
class UpdaterNotifyWindow
{
public:
    explicit UpdaterNotifyWindow(QWindow *window) : m_window(window) {}

    bool post(QEvent::Type type);
    void clear();

private:
    std::mutex m_mutex;
    QWindow *m_window;
};

} // namespace melodeck::host
