#pragma once

#include <QDateTime>

namespace melodeck {

class Clock;

// How long ago `date` was, short, in the interface language ("Just now", "5m ago", "2y ago").
QString formatRelativeDate(const QDateTime &date, qint64 nowMicroseconds);
QString formatRelativeDate(const QDateTime &date, const Clock &clock);

} // namespace melodeck
