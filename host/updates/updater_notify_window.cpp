#include "updates/updater_notify_window.h"

#include <QCoreApplication>

namespace melodeck::host {

bool UpdaterNotifyWindow::post(QEvent::Type type)
{
    // Held while posting: clear() cannot return, nor the window go, in between.
    const std::lock_guard lock(m_mutex);
    if (!m_window)
        return false;
    QCoreApplication::postEvent(m_window, new QEvent(type));
    return true;
}

void UpdaterNotifyWindow::clear()
{
    const std::lock_guard lock(m_mutex);
    m_window = nullptr;
}

} // namespace melodeck::host
