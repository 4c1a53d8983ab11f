/*
 * Maps the switch onto the Windows execution state of the calling thread, and releases it on
 * destruction if still enabled.
 */
#include "wake_lock/wake_lock.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace melodeck {

SystemWakeLock::~SystemWakeLock()
{
    if (m_enabled)
        apply(false);
}

QCoro::Task<void> SystemWakeLock::setEnabled(bool enabled)
{
    apply(enabled);
    co_return;
}

void SystemWakeLock::apply(bool enabled)
{
    m_enabled = enabled;
#ifdef Q_OS_WIN
    // ES_CONTINUOUS alone clears the display and system requirements set earlier.
    SetThreadExecutionState(enabled ? (ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED)
                                    : ES_CONTINUOUS);
#endif
}

} // namespace melodeck
