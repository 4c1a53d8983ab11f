/*
 * Turns picker questions from QML into calls on PickerWheel, CalendarMonth and the locale
 * formatters, and their answers into types QML can read. It keeps no state, so selection, month
 * and locale come in with the call. Facts about a locale, such as its hour cycle or where its
 * day-period marker stands, are found by formatting a sample time and inspecting the text.
 */
#include "components/picker_metrics.h"

#include "components/calendar_month.h"
#include "components/picker_wheel.h"
#include "core/text_case.h"
#include "localization/locale_format.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
// Approximates the decoding of a gamma-encoded channel in 0..1 with a plain power: 0.5 becomes
// about 0.19.
double linear(double channel)
{
    return std::pow(channel, 2.4);
}
} // namespace

int PickerMetrics::wheelStep(int selectedIndex, int step, int itemCount, bool looping,
                             bool canSelectPrevious, bool canSelectNext) const
{
    // A step that is allowed from a valid index ends in 0..itemCount-1, so -1 cannot be mistaken
    // for a result.
    return PickerWheel{itemCount, looping, canSelectPrevious, canSelectNext}
        .step(selectedIndex, step)
        .value_or(-1);
}

bool PickerMetrics::wheelCanStep(int selectedIndex, int step, int itemCount, bool looping,
                                 bool canSelectPrevious, bool canSelectNext) const
{
    return PickerWheel{itemCount, looping, canSelectPrevious, canSelectNext}.canStep(selectedIndex,
                                                                                     step);
}

QColor PickerMetrics::textOn(const QColor &fill) const
{
    // The weights add up to about 1, so white gives 1 and black 0. Pure green reaches 0.715 and
    // gets black text, pure red 0.213 and gets white; a grey turns to black text from a channel of
    // about 0.75. The fill's alpha plays no part.
    const double luminance = 0.2126729 * linear(fill.redF()) + 0.7151522 * linear(fill.greenF()) +
                             0.072175 * linear(fill.blueF());
    return luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

QString PickerMetrics::twoDigits(int value) const
{
    // The width is a minimum: 7 gives "07", while 123 stays "123".
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

int PickerMetrics::firstDayIndex(const QString &locale) const
{
    // Qt counts Monday as 1 up to Sunday as 7; the remainder moves Sunday to 0 and leaves Monday
    // at 1 and Saturday at 6.
    return QLocale(locale).firstDayOfWeek() % 7;
}

QStringList PickerMetrics::weekdayLabels(const QString &locale) const
{
    // Built Sunday first, so that a position in the list means the same day as the number from
    // firstDayIndex.
    QStringList names;
    // 4 January 2026 is a Sunday.
    for (int i = 0; i < 7; ++i)
        names.append(
            formatDatePattern(QDateTime(QDate(2026, 1, 4 + i), QTime(12, 0)), u"EEE"_s, locale));
    return CalendarMonth::weekdayLabels(names, firstDayIndex(locale), locale);
}

QString PickerMetrics::monthTitle(const QDate &month, const QString &locale) const
{
    // LLLL is the month's stand-alone form, for use without a day number. Noon stays clear of
    // midnight, which a clock change can skip in some time zones.
    return capitalize(formatDatePattern(QDateTime(month, QTime(12, 0)), u"LLLL yyyy"_s, locale),
                      locale);
}

bool PickerMetrics::uses24Hour(const QString &locale) const
{
    // 13:05 written by the locale's hour-and-minute form keeps "13" only in a 24-hour cycle.
    return formatDateSkeleton(QDateTime(QDate(2026, 1, 1), QTime(13, 5)), u"jm"_s, locale)
        .contains(u"13"_s);
}

QString PickerMetrics::amText(const QString &locale) const
{
    return formatDatePattern(QDateTime(QDate(2026, 1, 1), QTime(9, 0)), u"a"_s, locale);
}

QString PickerMetrics::pmText(const QString &locale) const
{
    return formatDatePattern(QDateTime(QDate(2026, 1, 1), QTime(21, 0)), u"a"_s, locale);
}

bool PickerMetrics::periodFirst(const QString &locale) const
{
    // For 21:05, "9:05 PM" has the marker at 5 and the 9 at 0, giving false; "오후 9:05" has them at
    // 0 and 3, giving true. A 24-hour locale writes no marker, so indexOf gives -1 and the answer
    // is false. The minutes hold no 9 that could be taken for the hour.
    const QString written =
        formatDateSkeleton(QDateTime(QDate(2026, 1, 1), QTime(21, 5)), u"jm"_s, locale);
    const qsizetype marker = written.indexOf(pmText(locale));
    return marker >= 0 && marker < written.indexOf(u'9');
}

QDate PickerMetrics::firstOfMonth(const QDate &date) const
{
    return CalendarMonth::firstOfMonth(date);
}

QDate PickerMetrics::nextMonth(const QDate &month) const
{
    return CalendarMonth::nextMonth(month);
}

QDate PickerMetrics::previousMonth(const QDate &month) const
{
    return CalendarMonth::previousMonth(month);
}

bool PickerMetrics::canGoPrevious(const QDate &month, const QDate &firstDate) const
{
    return CalendarMonth::canGoPrevious(month, firstDate);
}

bool PickerMetrics::canGoNext(const QDate &month, const QDate &lastDate) const
{
    return CalendarMonth::canGoNext(month, lastDate);
}

QVariantList PickerMetrics::calendarCells(const QDate &month, int firstDayIndex,
                                          const QDate &selected, const QDate &firstDate,
                                          const QDate &lastDate) const
{
    QVariantList list;
    // Today is read from the system clock during the call, so a list that is kept past midnight
    // still marks the old day until it is asked for again.
    for (const CalendarMonth::Cell &cell : CalendarMonth::cells(
             month, firstDayIndex, selected, QDate::currentDate(), firstDate, lastDate)) {
        list.append(QVariantMap{{u"day"_s, cell.day},
                                {u"enabled"_s, cell.enabled},
                                {u"selected"_s, cell.selected},
                                {u"today"_s, cell.today}});
    }
    return list;
}

} // namespace melodeck
