#include "features/setlists/screens/form/segment_text.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck::SegmentText {

namespace {

QString twoDigits(const QString &piece)
{
    return piece.rightJustified(2, u'0').left(2);
}

QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

Range pieceRange(const QString &text, QChar separator, int segment, int pieces)
{
    const QStringList parts = text.split(separator);
    if (parts.size() != pieces)
        return {};
    int start = 0;
    for (int i = 0; i < segment; ++i)
        start += int(parts.at(i).size()) + 1;
    return {start, start + int(parts.at(segment).size())};
}

} // namespace

QStringList dateParts(const QString &text)
{
    const QStringList pieces = text.split(u'/');
    if (pieces.size() != 3)
        return {u"00"_s, u"00"_s, u"00"_s};
    QStringList parts;
    for (const QString &piece : pieces)
        parts.append(piece.isEmpty() ? u"00"_s : twoDigits(piece));
    return parts;
}

QStringList timeParts(const QString &text)
{
    const QStringList pieces = text.split(u':');
    if (pieces.size() != 2)
        return {u"00"_s, u"00"_s};
    return {pieces.at(0).isEmpty() ? u"00"_s : pieces.at(0), twoDigits(pieces.at(1))};
}

QStringList reminderParts(const QString &text)
{
    const QStringList pieces = text.split(u':');
    if (pieces.size() != 2)
        return {u"0"_s, u"00"_s};
    return {pieces.at(0).isEmpty() ? u"0"_s : pieces.at(0), twoDigits(pieces.at(1))};
}

QString joinDate(const QStringList &parts)
{
    QStringList written;
    for (const QString &part : parts)
        written.append(part.isEmpty() ? u"00"_s : part.left(2));
    return written.join(u'/');
}

QString joinTime(const QString &hour, const QString &minute)
{
    return hour + u':' + twoDigits(minute);
}

QString joinReminder(const QString &hours, const QString &minutes)
{
    return (hours.isEmpty() ? u"0"_s : hours) + u':' + twoDigits(minutes);
}

Range dateSegment(const QString &text, int segment)
{
    return pieceRange(text, u'/', segment, 3);
}

Range timeSegment(const QString &text, int segment)
{
    return pieceRange(text, u':', segment, 2);
}

QString editableDate(const QDate &date, bool dayFirst)
{
    const QString day = twoDigits(date.day());
    const QString month = twoDigits(date.month());
    return joinDate({dayFirst ? day : month, dayFirst ? month : day, twoDigits(date.year() % 100)});
}

QString editableTime(const QTime &time, bool twentyFourHour)
{
    const int hour = twentyFourHour ? time.hour() : (time.hour() % 12 == 0 ? 12 : time.hour() % 12);
    return joinTime(twoDigits(hour), twoDigits(time.minute()));
}

QString editableReminder(int minutes)
{
    return joinReminder(QString::number(minutes / 60), twoDigits(minutes % 60));
}

int snapReminderMinutes(int minutes)
{
    // m / 5 never falls halfway, so the rounding direction of ties does not matter.
    const int snapped = std::clamp(int(std::lround(minutes / 5.0)) * 5, 0, 60);
    return snapped == 60 ? 55 : snapped;
}

QString snappedReminderMinuteText(const QString &minutes)
{
    return twoDigits(snapReminderMinutes(minutes.toInt()));
}

QString reminderLabel(int minutes)
{
    if (minutes > 0 && minutes % 1440 == 0) {
        const int days = minutes / 1440;
        return days == 1 ? Tr::t(u"sets.reminder_one_day_before"_s)
                         : Tr::plural(u"sets.reminder_days_before"_s, days);
    }
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return Tr::plural(u"sets.reminder_minutes_before"_s, minutes);
    if (rest != 0)
        return Tr::t(u"sets.reminder_hours_minutes_before"_s,
                     {{u"hours"_s, hours}, {u"minutes"_s, rest}});
    if (hours == 1)
        return Tr::t(u"sets.reminder_one_hour_before"_s);
    return Tr::plural(u"sets.reminder_hours_before"_s, hours);
}

} // namespace melodeck::SegmentText
