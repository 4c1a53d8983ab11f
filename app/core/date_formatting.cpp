/*
 * Formats dates through ICU, usually in two steps: a skeleton becomes the locale's pattern, then a
 * formatter for that pattern and locale writes the text. Both are cached per thread without
 * eviction, failures included, so a key that failed once keeps giving an empty result on that
 * thread. toHumanReadableDate() chooses a translated day word by calendar distance and falls back
 * to the short date.
 */
#include "core/date_formatting.h"

#include "core/icu_text.h"
#include "core/text_case.h"

#include <unicode/dtptngen.h>
#include <unicode/fpositer.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

icu::Locale icuLocale(const QString &intlLocale)
{
    return icu::Locale(intlLocale.toLatin1().constData());
}

// Building ICU's formatters and pattern generators reads locale data and costs far more
// than a format, so each thread keeps the ones it made (a format call is not thread-safe).
using LocaleKey = std::pair<QString, QString>;

// `labelStart`: the first word capitalised when ICU wrote it for a field (a month, a weekday),
// as a language writes a label or a sentence that begins with the date ("Янв. 2026"); the rest
// keeps the language's own case ("5 янв. 2026 г.", "28. Dez. 2026").
icu::SimpleDateFormat *cachedFormat(const QString &pattern, const QString &intlLocale,
                                    bool labelStart = false)
{
    thread_local std::map<std::tuple<QString, QString, bool>,
                          std::unique_ptr<icu::SimpleDateFormat>>
        formats;
    // `labelStart` belongs to the key because capitalisation is a setting of the formatter itself;
    // a shared one would also capitalise the texts of formatWithPattern().
    const std::tuple key{pattern, intlLocale, labelStart};
    auto found = formats.find(key);
    if (found == formats.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto format =
            std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icuLocale(intlLocale), status);
        if (labelStart && U_SUCCESS(status))
            format->setContext(UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
        // A failure is stored as a null pointer, so it is not tried again; callers must test for
        // null.
        if (U_FAILURE(status))
            format.reset();
        found = formats.emplace(key, std::move(format)).first;
    }
    // The map keeps ownership. The pointer stays valid for the life of this thread, as later
    // insertions do not move map entries, and must not be passed to another thread.
    return found->second.get();
}

QString formatWithPattern(const QDateTime &dateTime, const QString &pattern,
                          const QString &intlLocale)
{
    icu::SimpleDateFormat *format = cachedFormat(pattern, intlLocale);
    if (!format)
        return {};
    icu::UnicodeString text;
    // UDate counts milliseconds since 1970 in UTC, as toMSecsSinceEpoch() does, so the QDateTime's
    // own time zone has no effect on the text.
    format->format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString formatSkeleton(const QDateTime &dateTime, const QString &skeleton,
                       const QString &intlLocale)
{
    return formatWithPattern(dateTime, datePatternForSkeleton(skeleton, intlLocale), intlLocale);
}

QString formatLabelStart(const QDateTime &dateTime, const QString &pattern,
                         const QString &intlLocale)
{
    icu::SimpleDateFormat *format = cachedFormat(pattern, intlLocale, true);
    if (!format)
        return {};
    icu::UnicodeString text;
    format->format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString weekdayName(int dayOfWeek)
{
    static const char *const names[] = {"monday", "tuesday",  "wednesday", "thursday",
                                        "friday", "saturday", "sunday"};
    // Takes 1 for Monday to 7 for Sunday, as QDate::dayOfWeek() numbers valid dates, without a
    // range check. The names complete lookup keys, so they stay English in every interface
    // language.
    return QString::fromLatin1(names[dayOfWeek - 1]);
}

} // namespace

QString datePatternForSkeleton(const QString &skeleton, const QString &intlLocale)
{
    thread_local std::map<LocaleKey, QString> patterns;
    const LocaleKey key{skeleton, intlLocale};
    if (const auto found = patterns.find(key); found != patterns.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale(intlLocale), status));
    QString result;
    if (U_SUCCESS(status) && generator) {
        const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
        if (U_SUCCESS(status))
            result = fromIcu(pattern);
    }
    // An empty result is kept too, which spares building the costly generator again for a skeleton
    // that failed.
    patterns.emplace(key, result);
    return result;
}

QString shortDatePattern(const QString &intlLocale)
{
    thread_local std::map<QString, QString> patterns;
    if (const auto found = patterns.find(intlLocale); found != patterns.end())
        return found->second;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icuLocale(intlLocale)));
    // Only SimpleDateFormat can tell its pattern. The cast also gives null when ICU returned no
    // format, and both cases end in an empty pattern.
    auto *simple = dynamic_cast<icu::SimpleDateFormat *>(format.get());
    icu::UnicodeString pattern;
    if (simple)
        simple->toPattern(pattern);
    return patterns.emplace(intlLocale, fromIcu(pattern)).first->second;
}

QString toFormattedShortDate(const QDateTime &dateTime, const QString &intlLocale)
{
    return formatLabelStart(dateTime, datePatternForSkeleton(u"yMMMd"_s, intlLocale), intlLocale);
}

QString toFormattedMonthDay(const QDateTime &dateTime, const QString &intlLocale)
{
    return formatLabelStart(dateTime, datePatternForSkeleton(u"MMMd"_s, intlLocale), intlLocale);
}

QString toFormattedMonthYear(const QDateTime &dateTime, const QString &intlLocale)
{
    // A fixed pattern rather than a skeleton: every locale gets the month, a blank and the year in
    // this order.
    return formatLabelStart(dateTime, u"MMM y"_s, intlLocale);
}

QString toFormattedTime(const QDateTime &dateTime, const QString &intlLocale)
{
    return formatSkeleton(dateTime, u"jm"_s, intlLocale);
}

QString toFormattedShortDateWithTime(const QDateTime &dateTime, const QString &intlLocale)
{
    return toFormattedShortDate(dateTime, intlLocale) + u' ' +
           formatLabelStart(dateTime, datePatternForSkeleton(u"jm"_s, intlLocale), intlLocale);
}

QString toFormattedTimeOfDay(const QTime &time, const QString &intlLocale)
{
    // ICU formats whole moments, so today's date merely carries the time; seconds are dropped.
    const QDateTime today(QDate::currentDate(), QTime(time.hour(), time.minute()));
    return toFormattedTime(today, intlLocale);
}

MonthDayParts toFormattedMonthDayParts(const QDateTime &dateTime, const QString &intlLocale)
{
    // The month and the day are read from ICU's fields, not from blanks in the text: a locale
    // may put its own words between them ("5 de jan.") or write the month as a number
    // ("5. 1.", "5/01"), and then the month's abbreviated name stands in for it.
    const QString pattern = datePatternForSkeleton(u"MMMd"_s, intlLocale);
    // The plain formatter is enough, since the month is put in upper case at the end.
    icu::SimpleDateFormat *format = cachedFormat(pattern, intlLocale);
    if (!format)
        return {};
    icu::UnicodeString text;
    icu::FieldPositionIterator fields;
    UErrorCode status = U_ZERO_ERROR;
    format->format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), text, &fields, status);
    if (U_FAILURE(status))
        return {};
    const QString formatted = fromIcu(text);
    QString month;
    QString day;
    icu::FieldPosition field;
    while (fields.next(field)) {
        // ICU's field positions count UTF-16 units, as QString does, so they can index the
        // converted text directly.
        const QString piece =
            formatted.mid(field.getBeginIndex(), field.getEndIndex() - field.getBeginIndex());
        // A pattern may write the month with "M" or with the stand-alone "L", which ICU reports as
        // different fields.
        if (field.getField() == UDAT_MONTH_FIELD || field.getField() == UDAT_STANDALONE_MONTH_FIELD)
            month = piece;
        else if (field.getField() == UDAT_DATE_FIELD)
            day = piece;
    }
    // none_of() is also true for an empty text, so a pattern without a month field gets the name
    // as well. For "5. 1." the month piece is "1", which has no letter, and "LLL" supplies the
    // name.
    if (std::none_of(month.cbegin(), month.cend(), [](QChar c) { return c.isLetter(); }))
        month = formatWithPattern(dateTime, u"LLL"_s, intlLocale);
    day.remove(u'.');
    return MonthDayParts{toUpperCase(month, intlLocale), day};
}

bool hasTimeOfDay(const QDateTime &dateTime)
{
    // Converted to local time first: midnight UTC counts as a time of day where the local offset
    // is not zero. Seconds are ignored, so 00:00:45 still stands for the day alone.
    const QTime time = dateTime.toLocalTime().time();
    return time.hour() != 0 || time.minute() != 0;
}

QString toHumanReadableDate(const QDateTime &dateTime, const QDateTime &now,
                            const QString &intlLocale, const TextLookup &lookup, bool withTime)
{
    const QDate date = dateTime.toLocalTime().date();
    // Counts local calendar days, not spans of 24 hours: from 23:50 to 00:10 is 1 day and reads as
    // tomorrow.
    const qint64 days = now.toLocalTime().date().daysTo(date);
    const QString time = withTime ? toFormattedTime(dateTime, intlLocale) : QString();
    // Without a text lookup the key itself is shown.
    auto text = [&](const QString &key) { return lookup.text ? lookup.text(key, {}) : key; };

    // Stays null when no day word fits, that is from 7 days away in either direction. Weekday
    // names stop at 6 days ahead because day 7 has the same name as today. For -3 the plural
    // lookup gets 3; -1 is tested first and has its own word.
    QString label;
    if (days == 0)
        label = text(u"time_ago.today"_s);
    else if (days == 1)
        label = text(u"time_in.tomorrow"_s);
    else if (days >= 2 && days <= 6)
        label = text(u"time_in."_s + weekdayName(date.dayOfWeek()));
    else if (days == -1)
        label = text(u"time_ago.yesterday"_s);
    else if (days >= -6 && days <= -2)
        label = lookup.plural
                    ? lookup.plural(u"time_ago.days_ago"_s, static_cast<double>(-days), {})
                    : u"time_ago.days_ago"_s;
    // Tests for null, not for empty, so an empty but non-null translation still counts as a label.
    if (label.isNull())
        return withTime ? toFormattedShortDateWithTime(dateTime, intlLocale)
                        : toFormattedShortDate(dateTime, intlLocale);
    return withTime ? label + u", "_s + time : label;
}

} // namespace melodeck
