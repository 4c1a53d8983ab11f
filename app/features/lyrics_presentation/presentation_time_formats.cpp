#include "features/lyrics_presentation/presentation_time_formats.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString twoDigits(qint64 value)
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

qint64 clampedCountdownSeconds(Milliseconds duration)
{
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return std::clamp<qint64>(seconds, 0, 86400);
}

QString formatCountdown(Milliseconds duration, bool hideHoursWhenZero)
{
    const qint64 s = clampedCountdownSeconds(duration);
    const qint64 hours = s / 3600;
    const QString minutesSeconds = twoDigits((s % 3600) / 60) + u':' + twoDigits(s % 60);
    if (hideHoursWhenZero && hours == 0)
        return minutesSeconds;
    return twoDigits(hours) + u':' + minutesSeconds;
}

QString formatPresentationCountdownDuration(Milliseconds duration)
{
    return formatCountdown(duration, false);
}

std::optional<Milliseconds> parsePresentationCountdownDuration(const QString &text)
{
    static const QRegularExpression pattern(u"^\\s*(\\d{1,2}):(\\d{2}):(\\d{2})\\s*\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.capturedView(1).toInt();
    const int minutes = match.capturedView(2).toInt();
    const int seconds = match.capturedView(3).toInt();
    if (hours > 24 || minutes > 59 || seconds > 59 || (hours == 24 && (minutes || seconds)))
        return std::nullopt;
    return std::chrono::seconds(hours * 3600 + minutes * 60 + seconds);
}

QString formatPresentationVideoTime(Milliseconds position)
{
    const qint64 s =
        std::max<qint64>(0, std::chrono::duration_cast<std::chrono::seconds>(position).count());
    const qint64 hours = s / 3600;
    const qint64 minutes = (s % 3600) / 60;
    if (hours == 0)
        return u"%1:%2"_s.arg(minutes).arg(twoDigits(s % 60));
    return u"%1:%2:%3"_s.arg(hours).arg(twoDigits(minutes), twoDigits(s % 60));
}

} // namespace melodeck
