/*
 * Writes dates, numbers and plural categories through ICU for a given locale name. Each call
 * builds its own ICU objects and drops them on return, so calls share no formatter. ICU reports
 * failure through a status value, and each function turns that into a fallback: an empty text for
 * dates, Qt's plain number format for numbers, "." and "," for the separators and "other" for
 * plurals.
 */
#include "localization/locale_format.h"

#include "core/date_formatting.h"
#include "core/icu_text.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

icu::Locale icuLocale(const QString &intlLocaleName)
{
    return icu::Locale(intlLocaleName.toLatin1().constData());
}

QString formatWithPattern(const QDateTime &dateTime, const icu::UnicodeString &pattern,
                          const QString &intlLocaleName)
{
    // ICU constructors do not throw; the status must be checked before the format is used.
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, icuLocale(intlLocaleName), status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString result;
    // Both sides count milliseconds since the epoch in UTC. The hour written follows ICU's default
    // time zone, not a zone set on the QDateTime.
    format.format(static_cast<UDate>(dateTime.toMSecsSinceEpoch()), result);
    return fromIcu(result);
}

} // namespace

QString formatDateSkeleton(const QDateTime &dateTime, const QString &skeleton,
                           const QString &intlLocaleName)
{
    // The skeleton names only the wanted fields; the locale decides their order and punctuation.
    // Without a pattern there is nothing to write, so the result is empty.
    const QString pattern = datePatternForSkeleton(skeleton, intlLocaleName);
    if (pattern.isEmpty())
        return {};
    return formatWithPattern(dateTime, toIcu(pattern), intlLocaleName);
}

QString formatDatePattern(const QDateTime &dateTime, const QString &pattern,
                          const QString &intlLocaleName)
{
    return formatWithPattern(dateTime, toIcu(pattern), intlLocaleName);
}

QString formatNumber(double value, const QString &intlLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    // The caller owns what createInstance returns, hence the unique_ptr.
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icuLocale(intlLocaleName), status));
    if (U_FAILURE(status) || !format)
        return QString::number(value);
    // ICU's default number style keeps at most three decimals: 1234.5678 becomes "1,234.568" in
    // English.
    icu::UnicodeString result;
    format->format(value, result);
    return fromIcu(result);
}

QString formatNumberPattern(double value, const QString &pattern, const QString &intlLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    // The DecimalFormat below adopts the symbols and deletes them itself, so deleting them here
    // would free them twice.
    auto *symbols = new icu::DecimalFormatSymbols(icuLocale(intlLocaleName), status);
    icu::DecimalFormat format(toIcu(pattern), symbols, status);
    if (U_FAILURE(status))
        return QString::number(value);
    // ICU rounds ties to the even neighbour by default; with this mode 2.5 under the pattern "0"
    // gives 3 instead of 2.
    format.setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    icu::UnicodeString result;
    format.format(value, result);
    return fromIcu(result);
}

QString formatDecimal(double value, int fractionDigits, const QString &intlLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icuLocale(intlLocaleName), status));
    if (U_FAILURE(status) || !format)
        return QString::number(value, 'f', fractionDigits);
    // Equal minimum and maximum both pad and cut: with two digits 1.5 becomes "1.50" and 2.347
    // becomes "2.35" in English.
    format->setMinimumFractionDigits(fractionDigits);
    format->setMaximumFractionDigits(fractionDigits);
    // This makes 0.125 with two digits come out as 0.13, where the default would give 0.12.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString result;
    format->format(value, result);
    return fromIcu(result);
}

namespace {

// The fallback is used only when ICU cannot load the locale's symbols.
QString decimalSymbol(icu::DecimalFormatSymbols::ENumberFormatSymbol symbol,
                      const QString &intlLocaleName, const QString &fallback)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icuLocale(intlLocaleName), status);
    if (U_FAILURE(status))
        return fallback;
    return fromIcu(symbols.getSymbol(symbol));
}

} // namespace

QString decimalSeparator(const QString &intlLocaleName)
{
    return decimalSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, intlLocaleName,
                         u"."_s);
}

QString groupingSeparator(const QString &intlLocaleName)
{
    return decimalSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, intlLocaleName,
                         u","_s);
}

QString pluralCategory(double count, const QString &intlLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icuLocale(intlLocaleName), status));
    if (U_FAILURE(status) || !rules)
        return u"other"_s;
    // The count is a double because fractions matter: in English 1 is "one" but 1.5 is "other".
    return fromIcu(rules->select(count));
}

} // namespace melodeck
