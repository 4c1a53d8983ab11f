#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace melodeck::SegmentText {

// The segmented entry's editable texts: a date "05/03/25" (first part, second part, two-digit
// year), a time "07:30" and a reminder "1:05" (hours unpadded). Reading is forgiving: a text
// without its separators reads as zeros.

QStringList dateParts(const QString &text);
QStringList timeParts(const QString &text);
QStringList reminderParts(const QString &text);
QString joinDate(const QStringList &parts);
QString joinTime(const QString &hour, const QString &minute);
QString joinReminder(const QString &hours, const QString &minutes);

// The characters of a segment (0, 1, 2 for the date; 0 hours, 1 minutes); start == end at 0
// for a text without the separators.
struct Range
{
    int start = 0;
    int end = 0;
    bool operator==(const Range &) const = default;
};
Range dateSegment(const QString &text, int segment);
Range timeSegment(const QString &text, int segment);

QString editableDate(const QDate &date, bool dayFirst);
QString editableTime(const QTime &time, bool twentyFourHour);
QString editableReminder(int minutes);

// Minutes to the nearest five, at most 55: 7 gives 5, 8 gives 10, 58 gives 55.
int snapReminderMinutes(int minutes);
QString snappedReminderMinuteText(const QString &minutes);

// "2 days before", "1 hour 30 minutes before", ...
QString reminderLabel(int minutes);

} // namespace melodeck::SegmentText
