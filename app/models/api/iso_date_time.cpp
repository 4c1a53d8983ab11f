/*
 * Converts between ISO-8601 text and QDateTime. On reading, one regular expression splits the text
 * into groups, QDate and QTime check the ranges, and an explicit offset is folded into a UTC
 * value. Writing converts to UTC first.
 */
#include "models/api/iso_date_time.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<QDateTime> parseIsoDateTime(QStringView text)
{
    static const QRegularExpression pattern(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2})"
        "(?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.([0-9]+))?)?"
        "(Z|([+-])([0-9]{2}):?([0-9]{2}))?)?\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QDate date(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                     match.capturedView(3).toInt());
    int milliseconds = 0;
    // Padding on the right keeps the place value: ".5" becomes 500 ms, and ".123456" is cut to 123
    // ms.
    if (match.hasCaptured(7)) {
        // QDateTime keeps milliseconds; finer digits are dropped.
        milliseconds = match.captured(7).left(3).leftJustified(3, u'0').toInt();
    }
    const QTime time =
        match.hasCaptured(4)
            ? QTime(match.capturedView(4).toInt(), match.capturedView(5).toInt(),
                    match.hasCaptured(6) ? match.capturedView(6).toInt() : 0, milliseconds)
            : QTime(0, 0);
    // The pattern checks digit counts only, so month 13 or hour 25 is rejected here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    if (!match.hasCaptured(8))
        return QDateTime(date, time, Qt::LocalTime);

    QDateTime utc(date, time, Qt::UTC);
    if (match.hasCaptured(9)) {
        const int hours = match.capturedView(10).toInt();
        const int minutes = match.capturedView(11).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        const int offsetSeconds = (hours * 60 + minutes) * 60;
        // A "+" zone is ahead of UTC, so its offset is subtracted: 08:00+02:00 becomes 06:00 UTC.
        utc = utc.addSecs(match.capturedView(9) == u"+" ? -offsetSeconds : offsetSeconds);
    }
    return utc;
}

QString isoUtcText(const QDateTime &time, int microseconds)
{
    QString text = time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Left padding keeps the digits in place: 7 after ".000" gives ".000007Z".
    if (microseconds > 0)
        text += QString::number(microseconds).rightJustified(3, u'0');
    return text + u'Z';
}

} // namespace melodeck
