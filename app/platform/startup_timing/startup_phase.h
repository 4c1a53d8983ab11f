#pragma once

#include <QLoggingCategory>

#include <chrono>

namespace melodeck {

// With the category "melodeck.startup.timing" on (off by default), the end of each start-up
// phase is printed on the steady clock, which benchmarks/startup's probe reads too: so the
// time before main, which the process cannot measure itself, counts as well. Header only, so
// the host program marks its own phases without linking this library.
inline const QLoggingCategory &startupTimingCategory()
{
    static const QLoggingCategory category("melodeck.startup.timing", QtInfoMsg);
    return category;
}

inline void markStartupPhase(const char *phase)
{
    if (!startupTimingCategory().isDebugEnabled())
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    qCDebug(startupTimingCategory).noquote() << phase << qint64(now.count());
}

} // namespace melodeck
