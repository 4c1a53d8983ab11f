/*
 * Brings languages, scripts and countries into one canonical spelling. fromTag only splits a tag
 * and sorts its parts; the constructor does all the changes of case and code, so both ways of
 * making a locale give values that the plain member-wise comparison can match.
 */
#include "localization/app_locale.h"

#include "localization/canonical_codes.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

bool isLetters(QStringView text)
{
    for (QChar c : text) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return true;
}

bool isDigits(QStringView text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString titleCase(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace

// The case is changed before the lookup because the replacement tables know one case only: "IN"
// becomes "in" and then "id".
AppLocale::AppLocale(const QString &language, const QString &script, const QString &country)
    : m_language(canonicalLanguageCode(language.toLower())), m_script(titleCase(script)),
      m_country(canonicalCountryCode(country.toUpper()))
{
}

AppLocale AppLocale::fromTag(const QString &tag)
{
    QString normalized = tag.trimmed();
    normalized.replace(u'_', u'-');
    const QStringList parts = normalized.split(u'-', Qt::SkipEmptyParts);
    if (parts.isEmpty() || !isLetters(parts.first()))
        return {};
    QString script;
    QString country;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // A script counts only before the country, so in "sr-RS-Latn" the last part is dropped. A
        // country is two letters or three digits, as in "es-419".
        if (script.isEmpty() && country.isEmpty() && part.size() == 4 && isLetters(part))
            script = part;
        else if (country.isEmpty() &&
                 ((part.size() == 2 && isLetters(part)) || (part.size() == 3 && isDigits(part))))
            country = part;
    }
    return AppLocale(parts.first(), script, country);
}

AppLocale AppLocale::english()
{
    return AppLocale(u"en"_s);
}

QString AppLocale::tag(QChar separator) const
{
    QString text = m_language;
    if (!m_script.isEmpty())
        text += separator + m_script;
    if (!m_country.isEmpty())
        text += separator + m_country;
    return text;
}

} // namespace melodeck
