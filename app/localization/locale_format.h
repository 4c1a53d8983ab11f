#pragma once

#include <QDateTime>
#include <QString>

namespace melodeck {

// Locale-aware texts through ICU, by date-format locale name ("pt_BR", "sr_Latn"); the
// pattern for a skeleton comes from core's datePatternForSkeleton.

// The date-time written with the locale's pattern for `skeleton`, in local time.
QString formatDateSkeleton(const QDateTime &dateTime, const QString &skeleton,
                           const QString &intlLocaleName);
// The date-time written with a literal pattern ("MMM y"), in local time.
QString formatDatePattern(const QDateTime &dateTime, const QString &pattern,
                          const QString &intlLocaleName);
// The number with the locale's digits and grouping.
QString formatNumber(double value, const QString &intlLocaleName);
// The number written with an ICU decimal pattern ("0.#", "#,##0") in the locale's symbols.
QString formatNumberPattern(double value, const QString &pattern, const QString &intlLocaleName);
// The number in the locale's decimal pattern with exactly `fractionDigits` decimals.
QString formatDecimal(double value, int fractionDigits, const QString &intlLocaleName);
// The locale's decimal and grouping separators.
QString decimalSeparator(const QString &intlLocaleName);
QString groupingSeparator(const QString &intlLocaleName);
// The plural category of `count` in the locale: "zero", "one", "two", "few", "many" or "other".
QString pluralCategory(double count, const QString &intlLocaleName);

} // namespace melodeck
