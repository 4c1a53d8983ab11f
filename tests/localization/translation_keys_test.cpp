#include "localization/translator.h"
#include "produced_keys.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// Every key that code or screens look up must have an English text, since English is
// what every other language falls back to.
class TranslationKeysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyLookedUpKeyHasAnEnglishText()
    {
        const Translator english(Translator::bundledTableDirectory());
        const QList<KeyUse> uses = keysLookedUpInSources();
        QVERIFY(!uses.isEmpty());
        QStringList missing;
        for (const KeyUse &use : uses) {
            if (!english.englishTable().contains(use.key))
                missing.append(use.key + u" ("_s + use.file + u')');
        }
        missing.removeDuplicates();
        QCOMPARE(missing.join(u'\n'), QString());
    }

    // A text that counts is looked up with its count, so every language can pick its form;
    // a plain text looked up with a count would never change with it.
    void countedTextsAreLookedUpWithTheirCount()
    {
        const Translator english(Translator::bundledTableDirectory());
        QStringList wrong;
        for (const KeyUse &use : keysLookedUpInSources()) {
            if (english.englishTable().contains(use.key) &&
                english.englishTable().isPlural(use.key) != use.plural)
                wrong.append(use.key + (use.plural ? u" with plural() ("_s : u" with t() ("_s) +
                             use.file + u')');
        }
        wrong.removeDuplicates();
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // A counted text whose English forms are all alike names nothing that inflects ("{count} new
    // in 30 days"): in other languages it agrees with the noun it stands under, and that noun's
    // gender differs from place to place (songs and set lists), so each place has a text of its
    // own. A key listed here is shared by places that count the same thing.
    void aCountedTextWithoutItsNounServesOnePlace()
    {
        // song_import.report_failed: an import's failed items, in its history and on the home.
        static const QSet<QString> sharedOnPurpose{u"song_import.report_failed"_s};
        const Translator english(Translator::bundledTableDirectory());
        QHash<QString, QStringList> places;
        for (const KeyUse &use : keysLookedUpInSources()) {
            if (!use.plural || !english.englishTable().isPlural(use.key))
                continue;
            const QStringList forms = english.englishTable().pluralForms(use.key).values();
            if (QSet<QString>(forms.begin(), forms.end()).size() == 1)
                places[use.key].append(use.file + u':' + QString::number(use.line));
        }
        QVERIFY(places.contains(u"admin_dashboard.songs_new_in_30d"_s));
        QStringList shared;
        for (auto it = places.cbegin(); it != places.cend(); ++it) {
            if (it->size() > 1 && !sharedOnPurpose.contains(it.key()))
                shared.append(it.key() + u": "_s + it->join(u", "_s));
        }
        shared.sort();
        QCOMPARE(shared.join(u'\n'), QString());
    }

    void everyMessageOfTheTablesHasAnEnglishText()
    {
        const Translator english(Translator::bundledTableDirectory());
        const QStringList keys = keysOfTheMessageTables();
        QVERIFY(keys.contains(u"api_errors.auth_invalid_otp"_s));
        QVERIFY(keys.contains(u"api_errors.timeout"_s));
        QVERIFY(keys.contains(u"time_in.sunday"_s));
        QVERIFY(keys.contains(u"chat.set_chat_unavailable"_s));
        QStringList missing;
        for (const QString &key : keys) {
            if (!english.englishTable().contains(key))
                missing.append(key);
        }
        QCOMPARE(missing.join(u'\n'), QString());
    }

    // Messages with placeholders name them as the code fills them.
    void placeholdersAreFilled_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file size")
            << u"api_errors.file_too_large_with_max"_s << QVariantMap{{u"max"_s, 6}}
            << u"This file is too large. The limit is 6 MB."_s;
        QTest::newRow("permission")
            << u"api_errors.org_insufficient_permissions"_s
            << QVariantMap{{u"permission"_s, u"edit_songs"_s}}
            << u"You need the edit_songs permission in this group to do that."_s;
        QTest::newRow("wrong code") << u"api_errors.auth_invalid_otp"_s << QVariantMap()
                                    << u"That code is wrong or has expired."_s;
    }

    void placeholdersAreFilled()
    {
        QFETCH(QString, key);
        QFETCH(QVariantMap, args);
        QFETCH(QString, expected);
        const Translator english(Translator::bundledTableDirectory());
        QCOMPARE(english.text(key, args), expected);
    }

    void daysAgoHasBothForms()
    {
        const Translator english(Translator::bundledTableDirectory());
        QCOMPARE(english.plural(u"time_ago.days_ago"_s, 1), u"1 day ago"_s);
        QCOMPARE(english.plural(u"time_ago.days_ago"_s, 3), u"3 days ago"_s);
    }

    void englishTableHasNoEmptyTexts()
    {
        const Translator english(Translator::bundledTableDirectory());
        for (const QString &key : english.englishTable().keys())
            QVERIFY2(!english.englishTable().text(key).value_or(QString()).trimmed().isEmpty(),
                     qPrintable(key));
    }
};

QTEST_GUILESS_MAIN(TranslationKeysTest)
#include "translation_keys_test.moc"
