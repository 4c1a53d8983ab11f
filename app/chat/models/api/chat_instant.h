#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace melodeck {

// A moment to the microsecond, as the service writes its times: QDateTime keeps only
// milliseconds, and two copies of one message are matched to the microsecond.
class ChatInstant
{
public:
    ChatInstant() = default;
    static ChatInstant fromMicroseconds(qint64 microsecondsSinceEpoch);
    static ChatInstant fromDateTime(const QDateTime &time);
    // ISO-8601 as the service writes it ("2026-03-01T12:00:00.123456Z"); a time without a
    // zone is local time. Nothing for malformed text.
    static std::optional<ChatInstant> parse(QStringView text);

    qint64 microsecondsSinceEpoch() const { return m_microseconds; }
    // In UTC, to the millisecond.
    QDateTime toDateTime() const;
    // UTC with six fraction digits and "Z".
    QString toIsoText() const;

    friend auto operator<=>(const ChatInstant &, const ChatInstant &) = default;

private:
    qint64 m_microseconds = 0;
};

} // namespace melodeck
