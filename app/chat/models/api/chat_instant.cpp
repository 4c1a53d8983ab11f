/*
 * Holds a moment as one count of microseconds since the epoch and converts it to and from
 * QDateTime and ISO text. Parsing takes the whole milliseconds from parseIsoDateTime and adds the
 * finer digits, read separately from the same text; writing splits the count again and joins both
 * parts into one fraction.
 */
#include "chat/models/api/chat_instant.h"

#include "models/api/iso_date_time.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The fraction's fourth to sixth digits; parseIsoDateTime reads the first three.
qint64 subMillisecondMicros(QStringView text)
{
    static const QRegularExpression fraction(u":[0-9]{2}\\.([0-9]+)"_s);
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return 0;
    const QStringView digits = match.capturedView(1);
    if (digits.size() <= 3)
        return 0;
    // ".123456" gives 456 and ".1234" gives "4", padded on the right to 400. Digits past the sixth
    // are dropped.
    return digits.mid(3, 3).toString().leftJustified(3, u'0').toLongLong();
}

} // namespace

ChatInstant ChatInstant::fromMicroseconds(qint64 microsecondsSinceEpoch)
{
    ChatInstant instant;
    instant.m_microseconds = microsecondsSinceEpoch;
    return instant;
}

ChatInstant ChatInstant::fromDateTime(const QDateTime &time)
{
    return fromMicroseconds(time.toMSecsSinceEpoch() * 1000);
}

std::optional<ChatInstant> ChatInstant::parse(QStringView text)
{
    const std::optional<QDateTime> parsed = parseIsoDateTime(text);
    if (!parsed)
        return std::nullopt;
    return fromMicroseconds(parsed->toMSecsSinceEpoch() * 1000 + subMillisecondMicros(text));
}

QDateTime ChatInstant::toDateTime() const
{
    // Rounds down before the epoch as well: -1 becomes -1 ms, where plain division would give 0.
    // The remainder that toIsoText adds is therefore 0 to 999, never negative.
    const qint64 milliseconds =
        m_microseconds >= 0 ? m_microseconds / 1000 : -((-m_microseconds + 999) / 1000);
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

QString ChatInstant::toIsoText() const
{
    const QDateTime time = toDateTime();
    const qint64 micros = m_microseconds - time.toMSecsSinceEpoch() * 1000;
    // 5 ms and 7 µs make 5007, padded on the left to "005007".
    const qint64 fraction = static_cast<qint64>(time.time().msec()) * 1000 + micros;
    return time.toString(u"yyyy-MM-ddTHH:mm:ss"_s) + u'.' +
           QString::number(fraction).rightJustified(6, u'0') + u'Z';
}

} // namespace melodeck
