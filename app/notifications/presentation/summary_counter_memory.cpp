/*
 * Stores the last figure per key in two process-wide maps, so that a counter created later can
 * start its roll from it.
 */
#include "notifications/presentation/summary_counter_memory.h"

namespace melodeck {

SummaryCounterMemory &SummaryCounterMemory::pills()
{
    static SummaryCounterMemory memory;
    return memory;
}

SummaryCounterMemory &SummaryCounterMemory::cards()
{
    static SummaryCounterMemory memory;
    return memory;
}

qint64 SummaryCounterMemory::created(const QString &key, qint64 value)
{
    // Read before the insert: with 3 remembered and a value of 7, this returns 3 and stores 7.
    const qint64 shown = m_lastDisplayValues.value(key, value);
    m_lastDisplayValues.insert(key, value);
    return shown;
}

qint64 SummaryCounterMemory::rebuilt(const QString &key, qint64 displayValue, qint64 value)
{
    if (value == displayValue)
        return displayValue;
    m_lastDisplayValues.insert(key, value);
    return value;
}

} // namespace melodeck
