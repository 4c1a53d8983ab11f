/*
 * Converts dates, times and reminder minutes to the separated text of a segmented entry and takes
 * such text apart again. A DateLayout, read from a locale's short date pattern, fixes the field
 * order and the literals for writing a date; reading one back relies only on finding three runs of
 * digits, whatever stands between them. Times and reminders share the colon form but fill an empty
 * first part differently. Text with the wrong number of pieces gives zeros or a default Range.
 */
#include "features/setlists/screens/form/segment_text.h"

#include "core/date_formatting.h"
#include "localization/translator.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::SegmentText {

namespace {

QString twoDigits(const QString &piece)
{
    // Pads, then cuts: "7" becomes "07", an empty piece "00" and "123" becomes "12".
    return piece.rightJustified(2, u'0').left(2);
}

QString twoDigits(int number)
{
    return u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

// Adds up the earlier pieces plus one separator each: in "9:30" segment 1 starts at 1 + 1 = 2 and
// ends at 4, the end being exclusive. `segment` must be below `pieces`.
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

QList<Range> digitRuns(const QString &text)
{
    static const QRegularExpression digits(u"\\d+"_s);
    QList<Range> runs;
    for (const QRegularExpressionMatch &match : digits.globalMatch(text))
        runs.append({int(match.capturedStart()), int(match.capturedEnd())});
    return runs;
}

} // namespace

DateLayout DateLayout::fromPattern(const QString &pattern)
{
    QList<Field> fields;
    // There is one more literal than there are fields: the text before each field and the text
    // after the last. "dd.MM.yy" gives an empty one, two dots and an empty one.
    QStringList literals{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // A doubled quote stands for one apostrophe, inside quoted text or outside, so it is
            // tested before a single quote switches the mode.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                literals.last() += c;
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (quoted || !c.isLetter()) {
            literals.last() += c;
            continue;
        }
        // A run of one letter is a single field, so "dd" adds Day once.
        if (i > 0 && pattern.at(i - 1) == c)
            continue;
        // Other fields (an era, a weekday) are not part of the short date the entry writes.
        if (c == u'd' || c == u'M' || c == u'L' || c == u'y' || c == u'u') {
            fields.append(c == u'd' ? Day : c == u'y' || c == u'u' ? Year : Month);
            literals.append(QString());
        }
    }
    DateLayout layout;
    // Three fields that include all three kinds leave no room for a duplicate, and they guarantee
    // the four literals read below. Any other pattern gives the default layout.
    const bool complete = fields.size() == 3 && fields.contains(Day) && fields.contains(Month) &&
                          fields.contains(Year);
    if (!complete)
        return layout;
    layout.order = {fields.at(0), fields.at(1), fields.at(2)};
    layout.prefix = literals.at(0);
    layout.separators = {literals.at(1), literals.at(2)};
    layout.suffix = literals.at(3);
    return layout;
}

DateLayout DateLayout::forLocale(const QString &intlLocaleName)
{
    return fromPattern(shortDatePattern(intlLocaleName));
}

// Parts come in the order they are written, so the caller needs the layout to know which is the
// day.
QStringList dateParts(const QString &text)
{
    const QList<Range> runs = digitRuns(text);
    if (runs.size() != 3)
        return {u"00"_s, u"00"_s, u"00"_s};
    QStringList parts;
    for (const Range &run : runs)
        parts.append(twoDigits(text.mid(run.start, run.end - run.start)));
    return parts;
}

QStringList timeParts(const QString &text)
{
    const QStringList pieces = text.split(u':');
    if (pieces.size() != 2)
        return {u"00"_s, u"00"_s};
    // The hour stays as typed while the minute is padded: "7:5" gives "7" and "05".
    return {pieces.at(0).isEmpty() ? u"00"_s : pieces.at(0), twoDigits(pieces.at(1))};
}

QStringList reminderParts(const QString &text)
{
    const QStringList pieces = text.split(u':');
    if (pieces.size() != 2)
        return {u"0"_s, u"00"_s};
    return {pieces.at(0).isEmpty() ? u"0"_s : pieces.at(0), twoDigits(pieces.at(1))};
}

QString joinDate(const QStringList &parts, const DateLayout &layout)
{
    const auto part = [&](int at) {
        // value() gives an empty string for a missing part, so a short list is filled with "00".
        const QString piece = parts.value(at);
        return piece.isEmpty() ? u"00"_s : piece.left(2);
    };
    return layout.prefix + part(0) + layout.separators[0] + part(1) + layout.separators[1] +
           part(2) + layout.suffix;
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
    const QList<Range> runs = digitRuns(text);
    return runs.size() == 3 ? runs.at(segment) : Range{};
}

Range timeSegment(const QString &text, int segment)
{
    return pieceRange(text, u':', segment, 2);
}

QString editableDate(const QDate &date, const DateLayout &layout)
{
    QStringList parts;
    for (const DateLayout::Field field : layout.order) {
        parts.append(twoDigits(field == DateLayout::Day     ? date.day()
                               : field == DateLayout::Month ? date.month()
                                                            : date.year() % 100));
    }
    return joinDate(parts, layout);
}

QString editableTime(const QTime &time, bool twentyFourHour)
{
    // Hours 0 and 12 both become 12, and 15 becomes 3; the text itself carries no half-day mark.
    const int hour = twentyFourHour ? time.hour() : (time.hour() % 12 == 0 ? 12 : time.hour() % 12);
    return joinTime(twoDigits(hour), twoDigits(time.minute()));
}

QString blankSegment()
{
    return u"--"_s;
}

QString blankTime()
{
    // The padding in joinTime leaves the two dashes as they are, so the result is "--:--".
    return joinTime(blankSegment(), blankSegment());
}

QString editableReminder(int minutes)
{
    // Hours are not wrapped at a day: 90 gives "1:30" and 1500 gives "25:00".
    return joinReminder(QString::number(minutes / 60), twoDigits(minutes % 60));
}

int snapReminderMinutes(int minutes)
{
    // m / 5 never falls halfway, so the rounding direction of ties does not matter.
    const int snapped = std::clamp(int(std::lround(minutes / 5.0)) * 5, 0, 60);
    // 60 is no minute value and the hour is not raised here, so 58, which snaps to 60, ends as 55.
    return snapped == 60 ? 55 : snapped;
}

QString snappedReminderMinuteText(const QString &minutes)
{
    // toInt gives 0 for text that is not a number, so an empty or dashed piece becomes "00".
    return twoDigits(snapReminderMinutes(minutes.toInt()));
}

QString reminderLabel(int minutes)
{
    // Whole days come first, or 1440 would read as 24 hours. Zero also divides evenly and is kept
    // out, so it gets the minutes wording.
    if (minutes > 0 && minutes % 1440 == 0) {
        const int days = minutes / 1440;
        return days == 1 ? Tr::t(u"sets.reminder_one_day_before"_s)
                         : Tr::plural(u"sets.reminder_days_before"_s, days);
    }
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return Tr::plural(u"sets.reminder_minutes_before"_s, minutes);
    // Must precede the test for one hour, or 90 minutes would lose its 30.
    if (rest != 0)
        return Tr::t(u"sets.reminder_hours_minutes_before"_s,
                     {{u"hours"_s, hours}, {u"minutes"_s, rest}});
    if (hours == 1)
        return Tr::t(u"sets.reminder_one_hour_before"_s);
    return Tr::plural(u"sets.reminder_hours_before"_s, hours);
}

} // namespace melodeck::SegmentText
