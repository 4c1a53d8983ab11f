#pragma once

#include <QHash>
#include <QString>

namespace melodeck {

// The figures the inbox counters last showed, per memory key, for the life of the process,
// so a reopened inbox starts from what the user saw and rolls to the current figure.
// Each counter kind (the phone's pills, the wide screen's cards) has its own map.
class SummaryCounterMemory
{
public:
    static SummaryCounterMemory &pills();
    static SummaryCounterMemory &cards();

    // A new counter: the figure to show first (the remembered one, else `value`); `value`
    // is remembered at once.
    qint64 created(const QString &key, qint64 value);
    // A rebuilt counter showing `displayValue`: the figure to show now, remembered.
    qint64 rebuilt(const QString &key, qint64 displayValue, qint64 value);

private:
    QHash<QString, qint64> m_lastDisplayValues;
};

} // namespace melodeck
