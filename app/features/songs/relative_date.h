#pragma once

#include <QDateTime>

namespace melodeck {

class Clock;

// How long ago `date` was, in short fixed English ("Just now", "5m ago", "2y ago").
QString formatRelativeDate(const QDateTime &date, qint64 nowMicroseconds);
QString formatRelativeDate(const QDateTime &date, const Clock &clock);

} // namespace melodeck
