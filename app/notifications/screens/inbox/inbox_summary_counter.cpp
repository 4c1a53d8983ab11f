/*
 * Takes a counter's first shown number from a memory chosen by kind and moves it on through
 * rebuild(), which runs at once on later value changes but queued after creation.
 */
#include "notifications/screens/inbox/inbox_summary_counter.h"

#include "notifications/presentation/summary_counter_memory.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

SummaryCounterMemory &memoryOf(const QString &kind)
{
    return kind == u"card"_s ? SummaryCounterMemory::cards() : SummaryCounterMemory::pills();
}

} // namespace

void InboxSummaryCounter::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Before completion only the value is stored, since the kind and memory key may not be set
    // yet.
    if (m_completed)
        rebuild();
    Q_EMIT changed();
}

void InboxSummaryCounter::componentComplete()
{
    m_completed = true;
    m_displayValue = int(memoryOf(m_kind).created(m_memoryKey, m_value));
    Q_EMIT changed();
    // Queued, so that the first number is announced before rebuild() can replace it.
    QMetaObject::invokeMethod(this, &InboxSummaryCounter::rebuild, Qt::QueuedConnection);
}

void InboxSummaryCounter::rebuild()
{
    const int shown = int(memoryOf(m_kind).rebuilt(m_memoryKey, m_displayValue, m_value));
    if (shown == m_displayValue)
        return;
    m_displayValue = shown;
    Q_EMIT changed();
}

} // namespace melodeck
