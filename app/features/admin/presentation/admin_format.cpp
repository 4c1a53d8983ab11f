/*
 * Turns service codes, dates, counts and byte sizes into the texts the admin screens show. Labels
 * go through the translator under a key prefix, numbers and dates through the locale formatters.
 * An empty locale name is resolved anew on each call, so a changed interface language applies from
 * the next call on. Sizes are scaled first and formatted after, so value, unit and decimals stay
 * in step.
 */
#include "features/admin/presentation/admin_format.h"

#include "localization/locale_format.h"
#include "localization/translator.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString localeOr(const QString &intlLocaleName)
{
    return intlLocaleName.isEmpty() ? Translator::instance().intlLocaleName() : intlLocaleName;
}

} // namespace

QString adminLabel(const QString &suffix)
{
    return Tr::t(u"admin_dashboard."_s + suffix);
}

QString adminLabelValue(const QString &label, const QString &value)
{
    return Tr::t(u"common.label_value"_s, {{u"label"_s, label}, {u"value"_s, value}});
}

QString adminEnum(const QString &code)
{
    // Only the lookup is lower-cased: "IOS" asks for "admin_dashboard.values.ios", while a code
    // without an entry comes back in its own spelling.
    const QString key = u"admin_dashboard.values."_s + code.toLower();
    return Translator::instance().hasKey(key) ? Tr::t(key) : code;
}

QString adminDate(const std::optional<QDateTime> &date, const QString &intlLocaleName)
{
    if (!date)
        return adminLabel(u"never"_s);
    const QString locale = localeOr(intlLocaleName);
    const QDateTime local = date->toLocalTime();
    return formatDateSkeleton(local, u"yMMMd"_s, locale) + u' ' +
           formatDateSkeleton(local, u"Hm"_s, locale);
}

QString adminNumber(qint64 value, const QString &intlLocaleName)
{
    return formatDecimal(double(value), 0, localeOr(intlLocaleName));
}

AdminScaledBytes adminScaledBytes(double bytes)
{
    static const QStringList units{u"B"_s, u"KB"_s, u"MB"_s, u"GB"_s, u"TB"_s};
    AdminScaledBytes scaled{bytes, 0, {}};
    // 1,536 bytes become 1.5 after one division, hence "KB". The limit of four keeps `divisions` a
    // valid index into the five units, so larger sizes stay in TB with a value of 1024 or more.
    while (scaled.value >= 1024 && scaled.divisions < 4) {
        scaled.value /= 1024;
        ++scaled.divisions;
    }
    scaled.unit = units.at(scaled.divisions);
    return scaled;
}

QString adminBytes(qint64 bytes, const QString &intlLocaleName)
{
    const AdminScaledBytes scaled = adminScaledBytes(double(bytes));
    return formatNumberPattern(scaled.value, scaled.divisions == 0 ? u"0"_s : u"0.#"_s,
                               localeOr(intlLocaleName)) +
           u' ' + scaled.unit;
}

QString adminCount(qint64 value)
{
    return formatNumberPattern(double(value), u"#,##0"_s, u"en_US"_s);
}

AdminNumberParts adminNumberParts(double value, int fractionDigits, const QString &suffix,
                                  const QString &intlLocaleName)
{
    const QString locale = localeOr(intlLocaleName);
    const int digits = std::max(0, fractionDigits);
    // Rounding the scaled value before splitting it lets a carry reach the integer part: 9.96 with
    // one digit becomes 100, then 10 and 0. With two digits 12.05 becomes 1205, then 12 and 5, and
    // `fractionDigits` tells the reader to show "05".
    const qint64 scale = qint64(std::llround(std::pow(10.0, digits)));
    // std::llround rounds halves away from zero.
    const qint64 scaled = std::llround(value * double(scale));
    AdminNumberParts parts;
    parts.fractionDigits = digits;
    parts.integerPart = scaled / scale;
    parts.fractionPart = digits > 0 ? std::llabs(scaled) % scale : 0;
    parts.decimalSeparator = digits > 0 ? decimalSeparator(locale) : QString();
    parts.groupingSeparator = digits > 0 ? groupingSeparator(locale) : u","_s;
    parts.suffix = suffix;
    parts.accessibleLabel =
        (digits > 0 ? formatDecimal(value, digits, locale) : adminCount(std::llround(value))) +
        suffix;
    return parts;
}

} // namespace melodeck
