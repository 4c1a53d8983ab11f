/*
 * Swaps deprecated language and country codes for their successors through two fixed tables, and
 * returns other codes unchanged.
 */
#include "localization/canonical_codes.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace melodeck {

// The keys match by exact case, so "MO" would pass through unchanged while "mo" becomes "ro", the
// code of the Romanian entry.
QString canonicalLanguageCode(const QString &lowerCaseLanguage)
{
    // Only codes a platform locale can realistically carry: the two-letter ones.
    static const QHash<QString, QString> replacements{
        {u"in"_s, u"id"_s}, {u"iw"_s, u"he"_s}, {u"ji"_s, u"yi"_s},
        {u"jw"_s, u"jv"_s}, {u"mo"_s, u"ro"_s},
    };
    return replacements.value(lowerCaseLanguage, lowerCaseLanguage);
}

QString canonicalCountryCode(const QString &upperCaseCountry)
{
    static const QHash<QString, QString> replacements{
        {u"BU"_s, u"MM"_s}, {u"DD"_s, u"DE"_s}, {u"FX"_s, u"FR"_s},
        {u"TP"_s, u"TL"_s}, {u"YD"_s, u"YE"_s}, {u"ZR"_s, u"CD"_s},
    };
    return replacements.value(upperCaseCountry, upperCaseCountry);
}

} // namespace melodeck
