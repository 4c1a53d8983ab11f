#include "localization/app_language.h"
#include "localization/translation_table.h"
#include "localization/translator.h"
#include "produced_keys.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QString tableDirectory = Translator::bundledTableDirectory();
const QString checkDirectory = QStringLiteral(MELODECK_SOURCE_DIR "/tests/localization");

struct PluralCategory
{
    QString name;
    // Whether the category holds more than one positive whole number, so that its form must
    // show the count ("one" in Russian is 1, 21, 31, …; in English only 1).
    bool countsMany = false;
};

// The plural categories ICU names for a date-format locale.
QList<PluralCategory> pluralCategoriesOf(const QString &intlLocaleName)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(intlLocaleName.toUtf8().constData());
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
    if (U_FAILURE(status))
        return {};
    const std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    QList<PluralCategory> categories;
    while (const char *keyword = keywords->next(nullptr, status)) {
        double samples[64];
        const int32_t count =
            rules->getSamples(icu::UnicodeString::fromUTF8(keyword), samples, 64, status);
        QSet<qint64> wholeNumbers;
        for (int32_t i = 0; i < count; ++i) {
            if (samples[i] > 0 && samples[i] == qint64(samples[i]))
                wholeNumbers.insert(qint64(samples[i]));
        }
        categories.append({QString::fromLatin1(keyword), wholeNumbers.size() > 1});
    }
    return categories;
}

QSet<QString> placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(u"\\{(\\w+)\\}"_s);
    QSet<QString> names;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext())
        names.insert(matches.next().captured(1));
    return names;
}

// The forms of a text: its one text, or its plural forms by category.
QHash<QString, QString> formsOf(const TranslationTable &table, const QString &key)
{
    if (table.isPlural(key))
        return table.pluralForms(key);
    return {{QString(), table.text(key).value_or(QString())}};
}

QString sorted(const QSet<QString> &names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(u',');
}

// The keys a language writes as English does, one per line ("#" starts a comment).
QSet<QString> sameAsEnglishKeys(const QString &tag)
{
    QFile file(checkDirectory + u"/same_as_english/"_s + tag + u".txt"_s);
    QSet<QString> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString key = QString::fromUtf8(line).section(u'#', 0, 0).trimmed();
        if (!key.isEmpty())
            keys.insert(key);
    }
    return keys;
}

const AppLanguage &languageOfTag(const QString &tag)
{
    return appLanguageFor(AppLocale::fromTag(tag));
}

} // namespace

// Until a language besides English is bundled the rows are empty, and QtTest would run the
// function once without data.
#define FETCH_LANGUAGE(tag)                                                                        \
    if (!QTest::currentDataTag())                                                                  \
        QSKIP("no language but English is bundled");                                               \
    QFETCH(QString, tag)

// The check of every bundled interface language against English: the same keys, the same
// placeholders, the plural forms the language has, no text left in English by mistake, and
// the language's own typography.
class TranslationTablesTest : public QObject
{
    Q_OBJECT

    TranslationTable m_english;

    // One row per bundled language but English.
    static void addLanguageRows()
    {
        QTest::addColumn<QString>("tag");
        for (const AppLanguage &language : appLanguages()) {
            const QString tag = language.locale.tag(u'-');
            if (language.locale != AppLocale::english() &&
                !TranslationTable::files(tableDirectory, tag).isEmpty())
                QTest::newRow(qPrintable(tag)) << tag;
        }
    }

private Q_SLOTS:
    void initTestCase() { m_english = TranslationTable::load(tableDirectory, u"en"_s); }

    void sameKeysAsEnglish_data() { addLanguageRows(); }
    void sameKeysAsEnglish()
    {
        FETCH_LANGUAGE(tag);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        const QStringList keys = table.keys();
        const QSet<QString> own(keys.begin(), keys.end());
        QStringList wrong;
        for (const QString &key : m_english.keys()) {
            if (!own.contains(key))
                wrong.append(u"missing: "_s + key);
            else if (table.isPlural(key) != m_english.isPlural(key))
                wrong.append((m_english.isPlural(key) ? u"not a plural: "_s : u"a plural: "_s) +
                             key);
        }
        for (const QString &key : keys) {
            if (!m_english.contains(key))
                wrong.append(u"not in English: "_s + key);
        }
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // A key written in two files of a language would keep one of them at random.
    void noKeyWrittenTwice_data()
    {
        addLanguageRows();
        QTest::newRow("en") << u"en"_s;
    }
    void noKeyWrittenTwice()
    {
        FETCH_LANGUAGE(tag);
        QHash<QString, QString> fileOfKey;
        QStringList twice;
        for (const QString &path : TranslationTable::files(tableDirectory, tag)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QString &key : TranslationTable::fromJson(file.readAll()).keys()) {
                if (fileOfKey.contains(key))
                    twice.append(key + u" in "_s + fileOfKey.value(key) + u" and "_s + path);
                fileOfKey.insert(key, path);
            }
        }
        QCOMPARE(twice.join(u'\n'), QString());
    }

    void pluralsHaveTheLanguagesCategories_data()
    {
        addLanguageRows();
        QTest::newRow("en") << u"en"_s;
    }
    void pluralsHaveTheLanguagesCategories()
    {
        FETCH_LANGUAGE(tag);
        const QList<PluralCategory> categories =
            pluralCategoriesOf(languageOfTag(tag).intlLocaleName);
        QVERIFY(!categories.isEmpty());
        QSet<QString> expected;
        for (const PluralCategory &category : categories)
            expected.insert(category.name);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        QStringList wrong;
        for (const QString &key : table.keys()) {
            if (!table.isPlural(key))
                continue;
            const QStringList present = table.pluralForms(key).keys();
            const QSet<QString> found(present.begin(), present.end());
            if (found != expected)
                wrong.append(key + u": "_s + sorted(found) + u" instead of "_s + sorted(expected));
        }
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // Every form shows what English shows: the same names, the count wherever the form
    // stands for more than one number, and nothing English does not fill.
    void placeholdersAsInEnglish_data() { addLanguageRows(); }
    void placeholdersAsInEnglish()
    {
        FETCH_LANGUAGE(tag);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        QHash<QString, bool> countsMany;
        for (const PluralCategory &category : pluralCategoriesOf(languageOfTag(tag).intlLocaleName))
            countsMany.insert(category.name, category.countsMany);
        QStringList wrong;
        for (const QString &key : m_english.keys()) {
            if (!table.contains(key))
                continue;
            QSet<QString> englishAll;
            QSet<QString> englishEvery;
            bool first = true;
            for (const QString &form : formsOf(m_english, key)) {
                const QSet<QString> names = placeholdersOf(form);
                englishAll.unite(names);
                englishEvery = first ? names : englishEvery.intersect(names);
                first = false;
            }
            englishEvery.remove(u"count"_s);
            // A plural text is always given its count, so a language may show it where
            // English does not ("21 pjesmarica" where English says "The songbook").
            QSet<QString> fillable = englishAll;
            if (m_english.isPlural(key))
                fillable.insert(u"count"_s);
            QSet<QString> ownAll;
            const QHash<QString, QString> forms = formsOf(table, key);
            for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
                const QSet<QString> names = placeholdersOf(it.value());
                ownAll.unite(names);
                QSet<QString> needed = englishEvery;
                if (englishAll.contains(u"count"_s) &&
                    (it.key().isEmpty() || countsMany.value(it.key(), true)))
                    needed.insert(u"count"_s);
                if (!names.contains(needed))
                    wrong.append(key + u' ' + it.key() + u" lacks {"_s + sorted(needed - names) +
                                 u'}');
            }
            if (!fillable.contains(ownAll))
                wrong.append(key + u" has {"_s + sorted(ownAll - fillable) +
                             u"}, which English does not fill"_s);
            if (!ownAll.contains(englishAll))
                wrong.append(key + u" never shows {"_s + sorted(englishAll - ownAll) + u'}');
        }
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    void noEmptyText_data() { addLanguageRows(); }
    void noEmptyText()
    {
        FETCH_LANGUAGE(tag);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        QStringList empty;
        for (const QString &key : table.keys()) {
            for (const QString &form : formsOf(table, key)) {
                if (form.trimmed().isEmpty())
                    empty.append(key);
            }
        }
        QCOMPARE(empty.join(u'\n'), QString());
    }

    // A text left as English is a forgotten one, unless the language writes it so (a product
    // name, "OK", an address): those are listed in same_as_english/<tag>.txt, and the list
    // names nothing else.
    void englishOnlyWhereTheLanguageWritesIt_data() { addLanguageRows(); }
    void englishOnlyWhereTheLanguageWritesIt()
    {
        FETCH_LANGUAGE(tag);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        const QSet<QString> allowed = sameAsEnglishKeys(tag);
        QStringList wrong;
        for (const QString &key : m_english.keys()) {
            if (!table.contains(key))
                continue;
            const bool same = table.text(key) == m_english.text(key);
            if (same && !allowed.contains(key))
                wrong.append(u"still English: "_s + key + u" = "_s +
                             m_english.text(key).value_or(QString()));
            else if (!same && allowed.contains(key))
                wrong.append(u"listed but translated: "_s + key);
        }
        for (const QString &key : allowed) {
            if (!m_english.contains(key))
                wrong.append(u"listed but unknown: "_s + key);
        }
        wrong.sort();
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // What the code and the message tables produce is found in the language itself, never
    // in the English table behind it.
    void producedKeysResolveWithoutFallback_data() { addLanguageRows(); }
    void producedKeysResolveWithoutFallback()
    {
        FETCH_LANGUAGE(tag);
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        QStringList keys = keysOfTheMessageTables();
        for (const KeyUse &use : keysLookedUpInSources())
            keys.append(use.key);
        keys.removeDuplicates();
        QVERIFY(keys.size() > 1000);
        QStringList missing;
        for (const QString &key : std::as_const(keys)) {
            if (m_english.contains(key) && !table.contains(key))
                missing.append(key);
        }
        QCOMPARE(missing.join(u'\n'), QString());
    }

    // The language's punctuation: the ellipsis character, its quotation marks, French spacing,
    // Romanian's comma-below letters, Serbian in the Latin script, Portugal's and Brazil's
    // own words.
    void typography_data() { addLanguageRows(); }
    void typography()
    {
        FETCH_LANGUAGE(tag);
        static const QHash<QString, QString> openingQuote{
            {u"de"_s, u"„"_s},      {u"cs"_s, u"„"_s}, {u"sk"_s, u"„"_s}, {u"hr"_s, u"„"_s},
            {u"sl"_s, u"„"_s},      {u"pl"_s, u"„"_s}, {u"ro"_s, u"„"_s}, {u"hu"_s, u"„"_s},
            {u"sr-Latn"_s, u"„"_s}, {u"ru"_s, u"«"_s}, {u"uk"_s, u"«"_s}, {u"fr"_s, u"«"_s}};
        struct Rule
        {
            QString tag;
            QRegularExpression forbidden;
            QString why;
        };
        static const QList<Rule> rules{
            {u"fr"_s, QRegularExpression(u" [?!:;»]|« "_s), u"a plain space at ? ! : ; « »"_s},
            {u"fr"_s, QRegularExpression(u"[\\p{L}\\p{N}}][?!;]"_s),
             u"no narrow space before ? ! ;"_s},
            {u"ro"_s, QRegularExpression(u"[şţŞŢ]"_s), u"cedilla instead of comma below"_s},
            {u"sr-Latn"_s, QRegularExpression(u"\\p{Cyrillic}"_s), u"Cyrillic letters"_s},
            {u"pt"_s,
             QRegularExpression(u"\\b(tela|telas|usuário|usuários)\\b"_s,
                                QRegularExpression::CaseInsensitiveOption),
             u"Brazilian words"_s},
            {u"pt-BR"_s,
             QRegularExpression(u"\\b(ecrã|ecrãs|utilizador|utilizadores)\\b"_s,
                                QRegularExpression::CaseInsensitiveOption),
             u"words of Portugal"_s},
        };
        const TranslationTable table = TranslationTable::load(tableDirectory, tag);
        QStringList wrong;
        for (const QString &key : m_english.keys()) {
            if (!table.contains(key))
                continue;
            const QString english = m_english.text(key).value_or(QString());
            for (const QString &form : formsOf(table, key)) {
                if (form.contains(u"..."_s) && !english.contains(u"..."_s))
                    wrong.append(key + u": three dots instead of …"_s);
                if (english.contains(u'“') && openingQuote.contains(tag) &&
                    !form.contains(openingQuote.value(tag)))
                    wrong.append(key + u": quotation marks other than "_s +
                                 openingQuote.value(tag));
                for (const Rule &rule : rules) {
                    if (rule.tag == tag && form.contains(rule.forbidden))
                        wrong.append(key + u": "_s + rule.why + u" in “"_s + form + u'”');
                }
            }
        }
        wrong.removeDuplicates();
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // The language's own count rows (plural_samples/<tag>.json: key, then count to text),
    // so a form filed under the wrong category shows: "2 písně" but "5 písní".
    void pluralFormsFollowTheCount_data() { addLanguageRows(); }
    void pluralFormsFollowTheCount()
    {
        FETCH_LANGUAGE(tag);
        QFile file(checkDirectory + u"/plural_samples/"_s + tag + u".json"_s);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonObject samples = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!samples.isEmpty());
        Translator translator(tableDirectory);
        translator.setLocale(AppLocale::fromTag(tag));
        QCOMPARE(translator.locale().tag(u'-'), tag);
        QStringList wrong;
        for (auto key = samples.begin(); key != samples.end(); ++key) {
            QVERIFY2(translator.englishTable().isPlural(key.key()), qPrintable(key.key()));
            const QJsonObject rows = key.value().toObject();
            for (auto row = rows.begin(); row != rows.end(); ++row) {
                const QString shown = translator.plural(key.key(), row.key().toDouble());
                if (shown != row.value().toString())
                    wrong.append(key.key() + u' ' + row.key() + u": "_s + shown +
                                 u" instead of "_s + row.value().toString());
            }
        }
        QCOMPARE(wrong.join(u'\n'), QString());
    }

    // The built-in chord catalogue names its chord families, forms, modifiers, section tags,
    // notation choices and special tokens by the interface language's code ("pt" for both
    // Portuguese, "sr" for Serbian), so every labelled record has a label in each language.
    void chordCatalogLabelsInTheLanguage_data() { addLanguageRows(); }
    void chordCatalogLabelsInTheLanguage()
    {
        FETCH_LANGUAGE(tag);
        const QString language = AppLocale::fromTag(tag).language();
        QFile file(QStringLiteral(MELODECK_SOURCE_DIR "/assets/chords/catalog.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject catalog = QJsonDocument::fromJson(file.readAll()).object();
        int labelled = 0;
        QStringList missing;
        for (const QString &list :
             {u"notation_profiles"_s, u"display_styles"_s, u"groups"_s, u"forms"_s, u"modifiers"_s,
              u"section_tags"_s, u"special_tokens"_s}) {
            const QJsonArray records = catalog.value(list).toArray();
            for (const QJsonValue &record : records) {
                const QJsonObject labels = record.toObject().value(u"labels"_s).toObject();
                if (labels.isEmpty())
                    continue;
                ++labelled;
                if (labels.value(language).toString().trimmed().isEmpty())
                    missing.append(list + u'/' + record.toObject().value(u"id"_s).toString());
            }
        }
        QVERIFY(labelled > 50);
        QCOMPARE(missing.join(u'\n'), QString());
    }
};

QTEST_GUILESS_MAIN(TranslationTablesTest)
#include "translation_tables_test.moc"
