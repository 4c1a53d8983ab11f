/*
 * Pins down how a locale tag, a list of platform locales or a language code ends up as one
 * supported interface language, with English as the result when nothing fits. Qt Test calls each
 * _data slot first to fill a table, then runs the slot of the same name once per row, where QFETCH
 * reads the columns by name. The lookups differ in strictness: pt-PT gives pt from a platform list
 * or a code, but English when the locale itself is looked up in the table. The slots share no
 * state, so each can run alone.
 */
#include "localization/app_language.h"

#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {
// Keeps the order of the tags, which matters because the lookup under test prefers earlier
// entries.
QList<AppLocale> locales(const QStringList &tags)
{
    QList<AppLocale> result;
    for (const QString &tag : tags)
        result.append(AppLocale::fromTag(tag));
    return result;
}
} // namespace

class AppLanguageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableHoldsTheTwentyOneLanguagesInPickerOrder()
    {
        QStringList tags;
        for (const AppLocale &locale : supportedAppLocales())
            tags.append(locale.tag());
        // Comparing whole lists checks length and order as well as content, so adding, removing or
        // moving a language means changing this list too.
        QCOMPARE(tags, (QStringList{u"en"_s, u"hr"_s, u"de"_s,    u"es"_s,      u"it"_s, u"fr"_s,
                                    u"nl"_s, u"pt"_s, u"pt-BR"_s, u"sr-Latn"_s, u"sl"_s, u"cs"_s,
                                    u"sk"_s, u"pl"_s, u"hu"_s,    u"ru"_s,      u"uk"_s, u"tr"_s,
                                    u"ro"_s, u"ko"_s, u"id"_s}));
    }

    // Parsing alone is tested here, without the supported table: es-419 and he-IL keep their form
    // although neither is an interface language.
    void localeTagsAreCanonical_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("underscore") << u"pt_BR"_s << u"pt-BR"_s;
        QTest::newRow("mixed case") << u"PT-br"_s << u"pt-BR"_s;
        QTest::newRow("script") << u"SR-latn-rs"_s << u"sr-Latn-RS"_s;
        QTest::newRow("deprecated language") << u"in"_s << u"id"_s;
        QTest::newRow("deprecated hebrew") << u"iw-IL"_s << u"he-IL"_s;
        QTest::newRow("deprecated country") << u"de-DD"_s << u"de-DE"_s;
        QTest::newRow("numeric region") << u"es-419"_s << u"es-419"_s;
        // An empty tag stays empty after parsing; turning it into English is left to the lookups
        // tested further down.
        QTest::newRow("empty") << u""_s << u""_s;
    }
    void localeTagsAreCanonical()
    {
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QCOMPARE(AppLocale::fromTag(tag).tag(), expected);
    }

    // The first platform entry that fits a supported language wins, entries that fit none are
    // passed over, and English is the answer when the list runs out or is empty.
    void platformLocalesPickTheInterfaceLanguage_data()
    {
        QTest::addColumn<QStringList>("platform");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en-US before de") << QStringList{u"en-US"_s, u"de"_s} << u"en"_s;
        QTest::newRow("pt-BR") << QStringList{u"pt-BR"_s} << u"pt-BR"_s;
        QTest::newRow("pt-PT") << QStringList{u"pt-PT"_s} << u"pt"_s;
        // Only the plain pt-BR tag reaches the Brazilian entry; with a script in between, the
        // locale falls to pt. Hence the order in the "system pt_BR" row matters: pt-BR comes first
        // and decides.
        QTest::newRow("pt-Latn-BR") << QStringList{u"pt-Latn-BR"_s} << u"pt"_s;
        // Serbian in Cyrillic does not count as a match for sr-Latn, so the search moves on and
        // de-AT gives de. With no further entry, as in the next row, it ends at English.
        QTest::newRow("sr-Cyrl-RS skipped") << QStringList{u"sr-Cyrl-RS"_s, u"de-AT"_s} << u"de"_s;
        QTest::newRow("sr-Cyrl-RS alone") << QStringList{u"sr-Cyrl-RS"_s} << u"en"_s;
        QTest::newRow("sr-RS") << QStringList{u"sr-RS"_s} << u"sr-Latn"_s;
        QTest::newRow("deprecated in") << QStringList{u"in"_s} << u"id"_s;
        QTest::newRow("unsupported only") << QStringList{u"ja"_s, u"zh-Hans"_s} << u"en"_s;
        QTest::newRow("empty list") << QStringList{} << u"en"_s;
        QTest::newRow("later entry") << QStringList{u"ja-JP"_s, u"ko-KR"_s} << u"ko"_s;
        // The lists Qt gives for a system set to these locales.
        QTest::newRow("system pt_PT") << QStringList{u"pt-PT"_s, u"pt-Latn-PT"_s} << u"pt"_s;
        QTest::newRow("system pt_BR")
            << QStringList{u"pt-BR"_s, u"pt-Latn-BR"_s, u"pt"_s} << u"pt-BR"_s;
        // sr-RS names no script and is accepted as sr-Latn, so the Cyrillic entry after it is
        // never the deciding one.
        QTest::newRow("system sr_RS, also with @latin")
            << QStringList{u"sr-RS"_s, u"sr-Cyrl-RS"_s, u"sr"_s} << u"sr-Latn"_s;
        QTest::newRow("system sr-Latn-RS")
            << QStringList{u"sr-Latn-RS"_s, u"sr-RS"_s, u"sr"_s} << u"sr-Latn"_s;
        QTest::newRow("system tr_TR")
            << QStringList{u"tr-TR"_s, u"tr-Latn-TR"_s, u"tr"_s} << u"tr"_s;
        QTest::newRow("system ko_KR")
            << QStringList{u"ko-KR"_s, u"ko-Kore-KR"_s, u"ko"_s} << u"ko"_s;
        QTest::newRow("system hr_HR with German next")
            << QStringList{u"hr"_s, u"hr-Latn-HR"_s, u"hr-HR"_s, u"de"_s} << u"hr"_s;
    }
    void platformLocalesPickTheInterfaceLanguage()
    {
        QFETCH(QStringList, platform);
        QFETCH(QString, expected);
        QCOMPARE(appLocaleForPlatformLocales(locales(platform)).tag(), expected);
    }

    // A single code is matched more loosely than a platform list, ignoring case and the choice of
    // separator. Each row also holds the underscore name used for date formats, which can say more
    // than the tag: pt becomes pt_PT.
    void languageCodesPickTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("intlName");
        QTest::newRow("pt_BR") << u"pt_BR"_s << u"pt-BR"_s << u"pt_BR"_s;
        QTest::newRow("PT-br") << u"PT-br"_s << u"pt-BR"_s << u"pt_BR"_s;
        QTest::newRow("pt-br") << u"pt-br"_s << u"pt-BR"_s << u"pt_BR"_s;
        QTest::newRow("pt") << u"pt"_s << u"pt"_s << u"pt_PT"_s;
        QTest::newRow("pt-PT") << u"pt-PT"_s << u"pt"_s << u"pt_PT"_s;
        QTest::newRow("pt_pt") << u"pt_pt"_s << u"pt"_s << u"pt_PT"_s;
        QTest::newRow("sr") << u"sr"_s << u"sr-Latn"_s << u"sr_Latn"_s;
        // Unlike in a platform list, the Cyrillic script is no obstacle here, and the code still
        // gives the Latin entry.
        QTest::newRow("sr-Cyrl") << u"sr-Cyrl"_s << u"sr-Latn"_s << u"sr_Latn"_s;
        QTest::newRow("sr-Latn") << u"sr-Latn"_s << u"sr-Latn"_s << u"sr_Latn"_s;
        // Two entries share the language pt, and AO belongs to neither, so the result is English.
        // fr-CA below has a single French entry to fall back on and gives fr.
        QTest::newRow("pt-AO is ambiguous") << u"pt-AO"_s << u"en"_s << u"en"_s;
        QTest::newRow("en-GB") << u"en-GB"_s << u"en"_s << u"en"_s;
        QTest::newRow("empty") << u""_s << u"en"_s << u"en"_s;
        QTest::newRow("fr-CA") << u"fr-CA"_s << u"fr"_s << u"fr"_s;
        QTest::newRow("unknown") << u"ja"_s << u"en"_s << u"en"_s;
    }
    void languageCodesPickTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(QString, intlName);
        QCOMPARE(appLocaleForLanguageCode(code).tag(), expected);
        QCOMPARE(intlLocaleNameForCode(code), intlName);
    }

    void missingCodeGivesEnglishDateLocale()
    {
        QCOMPARE(intlLocaleNameForCode(std::nullopt), u"en"_s);
    }

    // These lookups take a locale that should already be a table entry and do no matching by
    // language. Anything else gets the whole English entry, including its US flag.
    void onlyTableLocalesResolveToTheirEntries_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("backendCode");
        QTest::addColumn<QString>("intlName");
        QTest::addColumn<QString>("flag");
        QTest::newRow("pt-BR") << u"pt-BR"_s << u"pt-BR"_s << u"pt_BR"_s << u"BR"_s;
        QTest::newRow("sr-Latn") << u"sr-Latn"_s << u"sr-Latn"_s << u"sr_Latn"_s << u"RS"_s;
        QTest::newRow("pt") << u"pt"_s << u"pt"_s << u"pt_PT"_s << u"PT"_s;
        // Here pt-PT does not become pt as it does in the other lookups, so a raw platform locale
        // has to be resolved before it is passed to these functions.
        QTest::newRow("pt-PT is not in the table") << u"pt-PT"_s << u"en"_s << u"en"_s << u"US"_s;
        QTest::newRow("ja") << u"ja"_s << u"en"_s << u"en"_s << u"US"_s;
    }
    void onlyTableLocalesResolveToTheirEntries()
    {
        QFETCH(QString, tag);
        QFETCH(QString, backendCode);
        QFETCH(QString, intlName);
        QFETCH(QString, flag);
        const AppLocale locale = AppLocale::fromTag(tag);
        QCOMPARE(backendLanguageCodeFor(locale), backendCode);
        QCOMPARE(intlLocaleNameFor(locale), intlName);
        QCOMPARE(appLanguageFor(locale).flagCountryCode, flag);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file has to
// be included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AppLanguageTest)
#include "app_language_test.moc"
