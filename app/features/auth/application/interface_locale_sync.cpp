/*
 * Picks the interface language from one of two sources, the system's language list or the user's
 * language code, and hands the resulting AppLocale to the shared Translator. Both routes end in
 * one helper that leaves the translator alone when the locale already matches.
 */
#include "features/auth/application/interface_locale_sync.h"

#include "localization/app_language.h"
#include "localization/translator.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

void setLocaleIfNeeded(const AppLocale &target)
{
    Translator &translator = Translator::instance();
    if (translator.locale() != target)
        translator.switchLocale(target);
}

} // namespace

const Provider<QList<AppLocale>> platformPreferredLocalesProvider{
    u"platformPreferredLocalesProvider"_s, [](Ref &) {
        QList<AppLocale> locales;
        // Order is kept and no tag is dropped, so the first entry stays the strongest preference.
        for (const QString &tag : QLocale::system().uiLanguages())
            locales.append(AppLocale::fromTag(tag));
        return locales;
    }};

void syncPreAuthLocale(ProviderContainer &container)
{
    setLocaleIfNeeded(
        appLocaleForPlatformLocales(container.read(platformPreferredLocalesProvider)));
}

void syncSignedInLocale(const QString &languageCode)
{
    setLocaleIfNeeded(appLocaleForLanguageCode(languageCode));
}

} // namespace melodeck
