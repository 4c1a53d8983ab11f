#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

namespace melodeck::SegmentText {

// The segmented entry's editable texts: a date of three two-digit parts in the order and with
// the separators of the language's short date ("28.12.26", "12/28/26", "28. 12. 26.",
// "26. 12. 28."; the year is its last two digits), a time "07:30" and a reminder "1:05" (hours
// unpadded). Reading is forgiving: a date without its three parts reads as zeros.

// How a language writes a short date, from ICU's short date pattern.
struct DateLayout
{
    enum Field { Day, Month, Year };
    std::array<Field, 3> order{Month, Day, Year};
    QString prefix;
    std::array<QString, 2> separators{QStringLiteral("/"), QStringLiteral("/")};
    QString suffix;

    static DateLayout fromPattern(const QString &pattern);
    static DateLayout forLocale(const QString &intlLocaleName);
    bool operator==(const DateLayout &) const = default;
};

// The date's parts in the order written (one run of digits each).
QStringList dateParts(const QString &text);
QStringList timeParts(const QString &text);
QStringList reminderParts(const QString &text);
QString joinDate(const QStringList &parts, const DateLayout &layout);
QString joinTime(const QString &hour, const QString &minute);
QString joinReminder(const QString &hours, const QString &minutes);

// The characters of a segment (0, 1, 2 for the date's parts as written; 0 hours, 1 minutes);
// start == end at 0 for a text without its parts.
struct Range
{
    int start = 0;
    int end = 0;
    bool operator==(const Range &) const = default;
};
Range dateSegment(const QString &text, int segment);
Range timeSegment(const QString &text, int segment);

QString editableDate(const QDate &date, const DateLayout &layout);
QString editableTime(const QTime &time, bool twentyFourHour);
// A time of day not chosen yet, "--:--", and one of its segments, "--".
QString blankTime();
QString blankSegment();
QString editableReminder(int minutes);

// Minutes to the nearest five, at most 55: 7 gives 5, 8 gives 10, 58 gives 55.
int snapReminderMinutes(int minutes);
QString snappedReminderMinuteText(const QString &minutes);

// "2 days before", "1 hour 30 minutes before", ...
QString reminderLabel(int minutes);

} // namespace melodeck::SegmentText
