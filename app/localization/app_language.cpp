/*
 * Keeps the fixed table of interface languages and maps locales and language codes onto its
 * entries. Three kinds of lookup share the table: an exact one by locale, a looser one for the
 * system's preferred locales, and one by text for stored codes. They all end in English when
 * nothing fits.
 */
#include "localization/app_language.h"

#include "localization/locale_format.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The list is built on the first call and never changes, so the references and pointers into it
// that the lookups hand out stay valid.
const QList<AppLanguage> &appLanguages()
{
    // English has to stay first, because appLanguageFor falls back to the first entry.
    static const QList<AppLanguage> languages{
        {AppLocale(u"en"_s), u"English"_s, u"English (US)"_s, u"en"_s, u"US"_s},
        {AppLocale(u"hr"_s), u"Hrvatski"_s, u"Hrvatski"_s, u"hr"_s, u"HR"_s},
        {AppLocale(u"de"_s), u"Deutsch"_s, u"Deutsch"_s, u"de"_s, u"DE"_s},
        {AppLocale(u"es"_s), u"Español"_s, u"Español"_s, u"es"_s, u"ES"_s},
        {AppLocale(u"it"_s), u"Italiano"_s, u"Italiano"_s, u"it"_s, u"IT"_s},
        {AppLocale(u"fr"_s), u"Français"_s, u"Français"_s, u"fr"_s, u"FR"_s},
        {AppLocale(u"nl"_s), u"Nederlands"_s, u"Nederlands"_s, u"nl"_s, u"NL"_s},
        {AppLocale(u"pt"_s), u"Português"_s, u"Português (Portugal)"_s, u"pt_PT"_s, u"PT"_s},
        {AppLocale(u"pt"_s, {}, u"BR"_s), u"Português (Brasil)"_s, u"Português (Brasil)"_s,
         u"pt_BR"_s, u"BR"_s},
        {AppLocale(u"sr"_s, u"Latn"_s), u"Srpski"_s, u"Srpski (latinica)"_s, u"sr_Latn"_s, u"RS"_s},
        {AppLocale(u"sl"_s), u"Slovenščina"_s, u"Slovenščina"_s, u"sl"_s, u"SI"_s},
        {AppLocale(u"cs"_s), u"Čeština"_s, u"Čeština"_s, u"cs"_s, u"CZ"_s},
        {AppLocale(u"sk"_s), u"Slovenčina"_s, u"Slovenčina"_s, u"sk"_s, u"SK"_s},
        {AppLocale(u"pl"_s), u"Polski"_s, u"Polski"_s, u"pl"_s, u"PL"_s},
        {AppLocale(u"hu"_s), u"Magyar"_s, u"Magyar"_s, u"hu"_s, u"HU"_s},
        {AppLocale(u"ru"_s), u"Русский"_s, u"Русский"_s, u"ru"_s, u"RU"_s},
        {AppLocale(u"uk"_s), u"Українська"_s, u"Українська"_s, u"uk"_s, u"UA"_s},
        {AppLocale(u"tr"_s), u"Türkçe"_s, u"Türkçe"_s, u"tr"_s, u"TR"_s},
        {AppLocale(u"ro"_s), u"Română"_s, u"Română"_s, u"ro"_s, u"RO"_s},
        {AppLocale(u"ko"_s), u"한국어"_s, u"한국어"_s, u"ko"_s, u"KR"_s},
        {AppLocale(u"id"_s), u"Bahasa Indonesia"_s, u"Bahasa Indonesia"_s, u"id"_s, u"ID"_s},
    };
    return languages;
}

QList<AppLocale> supportedAppLocales()
{
    QList<AppLocale> locales;
    for (const AppLanguage &language : appLanguages())
        locales.append(language.locale);
    return locales;
}

// The match is exact: "de-AT" gives English here, while appLocaleForPlatformLocales would find
// German for it.
const AppLanguage &appLanguageFor(const AppLocale &locale)
{
    for (const AppLanguage &language : appLanguages()) {
        if (language.locale == locale)
            return language;
    }
    return appLanguages().first();
}

QString intlLocaleNameFor(const AppLocale &locale)
{
    return appLanguageFor(locale).intlLocaleName;
}

// The tag comes from the table entry and not from the argument, so a locale outside the table is
// sent as "en".
QString backendLanguageCodeFor(const AppLocale &locale)
{
    return appLanguageFor(locale).locale.tag(u'-');
}

AppLocale appLocaleForPlatformLocales(const QList<AppLocale> &platformLocales)
{
    // Each preferred locale gets both passes before the next one is tried, so a loose fit for the
    // first choice beats an exact fit for the second: "de-AT" followed by "fr" gives German.
    for (const AppLocale &platform : platformLocales) {
        // The exact pass has to come first. In the loose pass "pt-BR" would stop at the earlier
        // "pt" entry, whose empty country fits every country.
        for (const AppLanguage &language : appLanguages()) {
            if (language.locale == platform)
                return language.locale;
        }
        for (const AppLanguage &language : appLanguages()) {
            const AppLocale &entry = language.locale;
            if (entry.language() != platform.language())
                continue;
            // A script missing on either side is no obstacle: "sr-RS" fits the "sr-Latn" entry,
            // but "sr-Cyrl" does not.
            const bool scriptFits = entry.script().isEmpty() || platform.script().isEmpty() ||
                                    entry.script() == platform.script();
            const bool countryFits =
                entry.country().isEmpty() || entry.country() == platform.country();
            if (scriptFits && countryFits)
                return entry;
        }
    }
    return AppLocale::english();
}

namespace {

// The entry a stored language code stands for, following the service's loose spellings.
const AppLanguage *languageForCode(const QString &rawCode)
{
    // Separators and case are levelled on both sides of the comparison, so "PT_br" becomes "pt-br"
    // and finds "pt_BR".
    const QString code = QString(rawCode).replace(u'_', u'-').toLower();
    if (code.isEmpty())
        return nullptr;
    for (const AppLanguage &language : appLanguages()) {
        // An entry answers to two spellings: European Portuguese is found as "pt-pt" by its
        // date-format name and as "pt" by its tag.
        const QString intlName = QString(language.intlLocaleName).replace(u'_', u'-').toLower();
        if (intlName == code || language.locale.tag(u'-').toLower() == code)
            return &language;
    }
    // With no full match the language part alone decides, so "de-at" still finds German.
    const QString languageCode = code.section(u'-', 0, 0);
    const AppLanguage *only = nullptr;
    for (const AppLanguage &language : appLanguages()) {
        if (language.locale.language() != languageCode)
            continue;
        // Two entries with the same language make the code ambiguous: "pt-ao" could mean either
        // Portuguese, so it finds none and the callers use English.
        if (only)
            return nullptr;
        only = &language;
    }
    return only;
}

} // namespace

AppLocale appLocaleForLanguageCode(const QString &code)
{
    const AppLanguage *language = languageForCode(code);
    return language ? language->locale : AppLocale::english();
}

// An absent code and an unknown one end the same way, with "en".
QString intlLocaleNameForCode(const std::optional<QString> &code)
{
    const AppLanguage *language = code ? languageForCode(*code) : nullptr;
    return language ? language->intlLocaleName : u"en"_s;
}

} // namespace melodeck
