#pragma once

#include "localization/app_locale.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace melodeck {

// One interface language.
struct AppLanguage
{
    AppLocale locale;
    QString nativeName;      // shown in the language picker
    QString displayName;     // tells variants apart
    QString intlLocaleName;  // the date-format library's name, "pt_BR"
    QString flagCountryCode; // the country whose flag is painted

    friend bool operator==(const AppLanguage &, const AppLanguage &) = default;
};

// The 21 interface languages in picker order; English first.
const QList<AppLanguage> &appLanguages();
QList<AppLocale> supportedAppLocales();

// The entry of exactly this locale, else English.
const AppLanguage &appLanguageFor(const AppLocale &locale);
QString intlLocaleNameFor(const AppLocale &locale);
// The tag sent as the user's `language_code`: "pt-BR", "sr-Latn", "en".
QString backendLanguageCodeFor(const AppLocale &locale);

// The interface locale for the operating system's preferred locales, most preferred first.
AppLocale appLocaleForPlatformLocales(const QList<AppLocale> &platformLocales);
// The interface locale for a language code stored on the service ("pt_BR", "PT-br", "sr").
AppLocale appLocaleForLanguageCode(const QString &code);
// The date-format locale name for a language code; "en" when nothing matches.
QString intlLocaleNameForCode(const std::optional<QString> &code);

} // namespace melodeck
