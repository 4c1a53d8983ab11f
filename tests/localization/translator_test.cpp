/*
 * Exercises the translation layer from table lookup up to what the user reads in QML, list models
 * and Qt's own dialogs. Tests of lookup, fallback and plural forms build their own Translator over
 * the fixtures, a temporary directory or the bundled tables. Tests that go through Tr, QML or the
 * switch callbacks use the shared Translator::instance(), so they rely on init() and cleanup() to
 * start from English fixtures. The toolkit tests put a QtTranslations on top of a translator and
 * read through QCoreApplication::translate, which is process-wide, so that object must stay alive
 * while the texts are read.
 */
#include "localization/language_switch.h"
#include "localization/qt_translations.h"
#include "localization/translator.h"
#include "preferences/preferences_store.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {
// The build has to define MELODECK_SOURCE_DIR as a string literal; the compiler joins it with the
// path, so the tables are found without regard to the working directory.
const QString kFixtures = QStringLiteral(MELODECK_SOURCE_DIR "/tests/localization/fixtures");

// Three rows that look their text up on every read, as the screens' list models do.
class TranslatedRows : public QAbstractListModel
{
public:
    // A valid parent asks for the children of a row, and a flat list has none, hence 0.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // All three rows share one key, so reading any index after a switch shows whether the
        // lookup went to the new table. Roles other than DisplayRole give an empty QVariant.
        return index.isValid() && role == Qt::DisplayRole ? Tr::t(u"nav.home"_s) : QVariant();
    }
};
} // namespace

class TranslatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and before each data row, so the shared instance reads
    // the fixtures, not the bundled tables.
    void init() { Translator::instance().setTableDirectory(kFixtures); }
    void cleanup()
    {
        // Runs after a failed check too. Without it, Russian left behind by one test would meet
        // the next one that expects "Home" first, such as qmlBindingsFollowALanguageSwitch.
        Translator::instance().setLocale(AppLocale::english());
        Translator::instance().setTableDirectory(Translator::bundledTableDirectory());
    }

    void looksUpDottedKeysWithEnglishBehind()
    {
        Translator translator(kFixtures);
        QCOMPARE(translator.text(u"nav.home"_s), u"Home"_s);
        translator.setLocale(AppLocale::fromTag(u"ru"_s));
        QCOMPARE(translator.text(u"nav.home"_s), u"Главная"_s);
        // The expected text is English while the locale is Russian: a key the Russian table lacks
        // is answered by the English one.
        QCOMPARE(translator.text(u"nav.songs"_s), u"Songs"_s);
        // A key found in neither table comes back as itself, so a missing text shows up as its key
        // instead of as a blank.
        QCOMPARE(translator.text(u"no.such.key"_s), u"no.such.key"_s);
    }

    void areaFilesJoinTheLocaleTable()
    {
        QTemporaryDir tables;
        // QFile creates the file but not its folder, so "en" must exist before en/songs.json is
        // written.
        QVERIFY(QDir(tables.path()).mkpath(u"en"_s));
        // The QFile is closed when the lambda returns, so the JSON is completely on disk before
        // the Translator below reads it. The lambda returns nothing because QVERIFY leaves with a
        // plain return.
        const auto write = [&](const QString &name, const QByteArray &json) {
            QFile file(tables.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json);
        };
        write(u"en.json"_s, R"({"nav": {"home": "Home"}})");
        // This file brings a "nav" object of its own, so the join has to go key by key: replacing
        // the whole object would lose nav.home from en.json.
        write(u"en/songs.json"_s,
              R"({"nav": {"songs": "Songs"}, "songs": {"title": "All songs"}})");
        Translator translator(tables.path());
        QCOMPARE(translator.text(u"nav.home"_s), u"Home"_s);
        QCOMPARE(translator.text(u"nav.songs"_s), u"Songs"_s);
        QCOMPARE(translator.text(u"songs.title"_s), u"All songs"_s);
    }

    void supportedLanguageWithoutTableFallsBackToEnglish()
    {
        Translator translator(kFixtures);
        translator.setLocale(AppLocale::fromTag(u"ko"_s));
        // The chosen tag stays "ko" although the text is English. That differs from an unsupported
        // language, where the tag itself becomes "en".
        QCOMPARE(translator.locale().tag(), u"ko"_s);
        QCOMPARE(translator.text(u"nav.home"_s), u"Home"_s);
    }

    void unsupportedLocaleSwitchesToEnglish()
    {
        Translator translator(kFixtures);
        // German comes first so that the step to "ja" has something to change; a translator that
        // merely ignored "ja" would still report "de".
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        translator.setLocale(AppLocale::fromTag(u"ja"_s));
        QCOMPARE(translator.locale().tag(), u"en"_s);
        QCOMPARE(translator.text(u"nav.home"_s), u"Home"_s);
    }

    void namedArgumentsAreFilledIn()
    {
        Translator translator(kFixtures);
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        // Arguments are matched by name, not by position as with QString::arg.
        QCOMPARE(translator.text(u"greeting"_s, {{u"name"_s, u"Ana"_s}}), u"Hallo, Ana"_s);
    }

    // A value is shown as it is, even when it looks like a placeholder of the same text.
    void valuesAreNotFilledInAgain()
    {
        // These are the bundled English texts, so rewording common.search_within there also
        // changes the results expected here.
        const Translator translator(Translator::bundledTableDirectory());
        // Filling in one argument after the other, library first, would give "{search} in
        // {search}" and then "Search in Search".
        QCOMPARE(translator.text(u"common.search_within"_s,
                                 {{u"search"_s, u"Search"_s}, {u"library"_s, u"{search}"_s}}),
                 u"Search in {search}"_s);
        // The opposite order is caught here: search first gives "{library} 100% in {library}",
        // then "Choir 100% in Choir". Together the two checks demand a single pass over the
        // template. The percent sign must come through untouched as well.
        QCOMPARE(translator.text(u"common.search_within"_s,
                                 {{u"search"_s, u"{library} 100%"_s}, {u"library"_s, u"Choir"_s}}),
                 u"{library} 100% in Choir"_s);
    }

    // Each row names a locale, a count and the complete text, so the choice of form and the digit
    // grouping are checked together.
    void pluralFormsFollowTheLocaleRules_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en one") << u"en"_s << 1 << u"1 song"_s;
        // English uses the singular for 1 only, so zero takes the plural.
        QTest::newRow("en zero") << u"en"_s << 0 << u"0 songs"_s;
        QTest::newRow("en grouped") << u"en"_s << 1200 << u"1,200 songs"_s;
        // Russian picks the form by the last digits: 21 ends in 1 and is not 11, so it takes the
        // same form as 1, while 3 and 5 take two different ones.
        QTest::newRow("ru one") << u"ru"_s << 21 << u"21 песня"_s;
        QTest::newRow("ru few") << u"ru"_s << 3 << u"3 песни"_s;
        QTest::newRow("ru many") << u"ru"_s << 5 << u"5 песен"_s;
        // German has no table entry: English forms with German digits.
        QTest::newRow("de fallback") << u"de"_s << 1200 << u"1.200 songs"_s;
    }
    void pluralFormsFollowTheLocaleRules()
    {
        QFETCH(QString, locale);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // A new translator for each row keeps one row's language from reaching the next.
        Translator translator(kFixtures);
        translator.setLocale(AppLocale::fromTag(locale));
        QCOMPARE(translator.plural(u"songs.count"_s, count), expected);
    }

    void unreadableTableKeepsThePreviousLanguage()
    {
        Translator translator(kFixtures);
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        // The French fixture is one that cannot be loaded as a table. The checks after it show
        // that the switch is all or nothing: neither the tag nor the texts may change when loading
        // throws.
        QVERIFY_THROWS_EXCEPTION(TranslationTableError,
                                 translator.setLocale(AppLocale::fromTag(u"fr"_s)));
        QCOMPARE(translator.locale().tag(), u"de"_s);
        QCOMPARE(translator.text(u"nav.home"_s), u"Startseite"_s);
    }

    // Start-up restores the saved language and the start screen confirms it: the table is
    // read once.
    void switchingToTheLanguageInUseReadsNoTableAgain()
    {
        QTemporaryDir tables;
        const auto write = [&](const QString &name, const QByteArray &json) {
            QFile file(tables.filePath(name));
            // de.json is written twice, the second text shorter than the first, so nothing of the
            // old content may remain.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(json);
        };
        write(u"en.json"_s, R"({"nav": {"home": "Home"}})");
        write(u"de.json"_s, R"({"nav": {"home": "Startseite"}})");
        Translator translator(tables.path());
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        // The file changes while German is in use. The next setLocale names the same language, so
        // "Startseite" afterwards proves that the file was not opened again; a reload would give
        // "Start".
        write(u"de.json"_s, R"({"nav": {"home": "Start"}})");
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(translator.text(u"nav.home"_s), u"Startseite"_s);
        // Another language and back reads it afresh.
        translator.setLocale(AppLocale::english());
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(translator.text(u"nav.home"_s), u"Start"_s);
    }

    void chosenLanguageIsRestoredOnTheNextStart()
    {
        QTemporaryDir dir;
        // One store serves both translators, so it is declared outside the inner block and
        // outlives them.
        auto preferences = PreferencesStore::open(dir.filePath(u"preferences.json"_s));
        {
            // The block ends the first translator before the second is built, as the end of one
            // run and the start of the next would. The choice can then reach the second one
            // through the preferences alone.
            Translator translator(kFixtures);
            translator.attachPreferences(preferences.get());
            // With no language saved yet, attaching the preferences leaves English in place.
            QCOMPARE(translator.locale().tag(), u"en"_s);
            translator.setLocale(AppLocale::fromTag(u"pt_BR"_s));
        }
        Translator next(kFixtures);
        next.attachPreferences(preferences.get());
        // The tag was given with an underscore and is reported with a hyphen, so the comparison
        // also covers that normalised form.
        QCOMPARE(next.locale().tag(), u"pt-BR"_s);
    }

    void qmlBindingsFollowALanguageSwitch()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The three bindings cover a plain text, a plural and named arguments passed as a
        // JavaScript object. The component has no file behind it, hence the empty URL.
        component.setData(R"(
            import QtQml
            import Melodeck.Localization
            QtObject {
                property string title: Tr.t("nav.home")
                property string count: Tr.plural("songs.count", 5)
                property string hello: Tr.t("greeting", { name: "Ana" })
            })",
                          QUrl());
        // create() hands the object to the caller. It is declared after the engine and the
        // component, so it is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        // A failed compile or import gives a null object; checking here reports the QML error
        // instead of crashing on the next line.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("title").toString(), u"Home"_s);
        QCOMPARE(object->property("hello").toString(), u"Hello, Ana"_s);

        // The object is not created again, so new texts in it mean that its bindings were
        // evaluated again.
        Translator::instance().setLocale(AppLocale::fromTag(u"ru"_s));
        QCOMPARE(object->property("title").toString(), u"Главная"_s);
        QCOMPARE(object->property("count").toString(), u"5 песен"_s);

        // A second switch shows that the bindings still follow after the first one, and that the
        // argument "Ana" is filled into the new template.
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(object->property("hello").toString(), u"Hallo, Ana"_s);
    }

    // Upper and lower case follow the interface language's rules, and switch with it.
    void qmlCaseFollowsTheLanguage()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Melodeck.Localization
            QtObject {
                property string upper: Tr.upper("içe aktar")
                property string lower: Tr.lower("Işık")
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("upper").toString(), u"IÇE AKTAR"_s);
        QCOMPARE(object->property("lower").toString(), u"işık"_s);

        Translator::instance().setLocale(AppLocale::fromTag(u"tr"_s));
        QCOMPARE(object->property("upper").toString(), u"İÇE AKTAR"_s);
        QCOMPARE(object->property("lower").toString(), u"ışık"_s);
        // C++ callers get the same rule as QML.
        QCOMPARE(Tr::upper(u"içe aktar"_s), u"İÇE AKTAR"_s);
    }

    // A list shown on screen keeps its rows (and the view its place) through a switch: every
    // row reads again, none is removed or reset.
    void aSwitchChangesEveryRowInPlace()
    {
        TranslatedRows rows;
        // Checks the model's behaviour as its signals arrive, so an inconsistent notification
        // fails the test even if the counts below are right.
        QAbstractItemModelTester tester(&rows);
        refreshRowsOnLanguageSwitch(&rows);
        // The spies must be connected before the switch, as a QSignalSpy records only what is
        // emitted after its creation.
        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        Translator::instance().setLocale(AppLocale::fromTag(u"ru"_s));
        // One signal has to span all rows, from index 0 to index 2, rather than one for each row.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), rows.index(0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), rows.index(2));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(rows.index(2).data().toString(), u"Главная"_s);
    }

    // A holder hears of every switch while it lives, and of none after.
    void aHolderHearsOfEverySwitch()
    {
        int switches = 0;
        auto holder = std::make_unique<QObject>();
        // The callback holds a reference to the local counter, so it must not run after this
        // function; its tie to the holder sees to that.
        onLanguageSwitch(holder.get(), [&] { ++switches; });
        Translator::instance().setLocale(AppLocale::fromTag(u"ru"_s));
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(switches, 2);
        holder.reset();
        // This is a real change, German to English, so a callback that outlived its holder would
        // raise the count to 3.
        Translator::instance().setLocale(AppLocale::english());
        QCOMPARE(switches, 2);
    }

    // The toolkit's own buttons and dialogs speak the interface language where the toolkit
    // has a catalogue for it, and English where it has none.
    void toolkitTextsFollowTheLanguage_data()
    {
        // "catalogue" tells whether Qt brings its own texts for the language. English is false
        // because the source texts in Qt's code are English already.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("catalogue");
        QTest::newRow("German") << u"de"_s << u"Abbrechen"_s << true;
        QTest::newRow("Korean") << u"ko"_s << u"취소"_s << true;
        QTest::newRow("Brazil") << u"pt-BR"_s << u"Cancelar"_s << true;
        QTest::newRow("none for Indonesian") << u"id"_s << u"Cancel"_s << false;
        QTest::newRow("English") << u"en"_s << u"Cancel"_s << false;
    }

    void toolkitTextsFollowTheLanguage()
    {
        QFETCH(QString, tag);
        QFETCH(QString, cancel);
        QFETCH(bool, catalogue);
        Translator translator(kFixtures);
        // Starting from Spanish gives the object a catalogue to get rid of. In the rows without
        // one, a leftover would answer in Spanish instead of "Cancel".
        translator.setLocale(AppLocale::fromTag(u"es"_s));
        const QtTranslations toolkit(translator);
        QVERIFY(toolkit.hasCatalogue());
        translator.setLocale(AppLocale::fromTag(tag));
        QCOMPARE(toolkit.hasCatalogue(), catalogue);
        // Qt's own code looks this button up under the same context and source text, so this reads
        // what a dialog would show.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // Where Qt's catalogues have no text (the Quick file dialog's labels in every language, every
    // text in Indonesian and Serbian), our tables answer; where they have one, Qt's stays.
    void toolkitTextsQtLacksComeFromOurTables_data()
    {
        // Context and source text together form Qt's lookup key. They are byte arrays because
        // translate() takes const char pointers.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German file name") << u"de"_s << "FileDialog"_ba
                                          << "File name"_ba << u"Dateiname"_s;
        QTest::newRow("German filter") << u"de"_s << "FileDialog"_ba
                                       << "Filter"_ba << u"Dateityp"_s;
        QTest::newRow("Russian file name") << u"ru"_s << "FileDialog"_ba
                                           << "File name"_ba << u"Имя файла"_s;
        QTest::newRow("Korean filter") << u"ko"_s << "FileDialog"_ba
                                       << "Filter"_ba << u"파일 형식"_s;
        QTest::newRow("Indonesian cancel") << u"id"_s << "QPlatformTheme"_ba
                                           << "Cancel"_ba << u"Batal"_s;
        QTest::newRow("Serbian open") << u"sr-Latn"_s << "QPlatformTheme"_ba
                                      << "Open"_ba << u"Otvori"_s;
        // Guards the order of the two sources: Qt's catalogue knows this text, so it answers.
        QTest::newRow("Qt's own German cancel") << u"de"_s << "QPlatformTheme"_ba
                                                << "Cancel"_ba << u"Abbrechen"_s;
        // Neither source knows "Sample", so translate() returns the source text unchanged.
        QTest::newRow("nothing of ours") << u"de"_s << "FileDialog"_ba
                                         << "Sample"_ba << u"Sample"_s;
        QTest::newRow("English") << u"en"_s << "FileDialog"_ba
                                 << "File name"_ba << u"File name"_s;
    }

    void toolkitTextsQtLacksComeFromOurTables()
    {
        QFETCH(QString, tag);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, expected);
        // Built without the fixture directory, because the toolkit texts are wanted here:
        // Indonesian gives "Batal", while the same lookup over the fixtures in
        // toolkitTextsFollowTheLanguage stays "Cancel".
        Translator translator;
        translator.setLocale(AppLocale::fromTag(tag));
        const QtTranslations toolkit(translator);
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), expected);
    }

    // Qt's dialogs write sizes and dates with the default locale: the interface's.
    void theInterfaceLocaleIsTheDefault()
    {
        Translator translator(kFixtures);
        translator.setLocale(AppLocale::fromTag(u"de"_s));
        const QtTranslations toolkit(translator);
        // 162437 / 1024 is about 158.63; German writes it with a comma, and English at the end of
        // this test with a point.
        QCOMPARE(QLocale().formattedDataSize(162437), u"158,63 KiB"_s);
        // The short format leaves out the seconds, so 15:01:16 reads 15:01.
        QCOMPARE(QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(15, 1, 16)),
                                    QLocale::ShortFormat),
                 u"28.12.26 15:01"_s);
        // The QtTranslations object stays the same, so the default locale has to follow later
        // switches and not just the language at construction.
        translator.setLocale(AppLocale::fromTag(u"ru"_s));
        QCOMPARE(QLocale().name(), u"ru_RU"_s);
        translator.setLocale(AppLocale::english());
        QCOMPARE(QLocale().formattedDataSize(162437), u"158.63 KiB"_s);
    }

    // The QML engine installs Qt's catalogue of the system's locale (German here) as it loads;
    // once that one is dropped, Qt's texts read the interface language's, English included.
    void toolkitTextsIgnoreTheSystemLocale()
    {
        // A default-constructed QLocale is the default at this moment. It is kept so that it can
        // be put back after German has been forced.
        const QLocale system;
        Translator translator(kFixtures);
        const QtTranslations toolkit(translator);
        // Has to come before the engine loads, since the engine picks its catalogue by the default
        // locale.
        QLocale::setDefault(QLocale(u"de"_s));
        QQmlApplicationEngine engine;
        engine.loadData("import QtQml\nQtObject {}");
        // Confirms the starting point: the translator is English, yet the engine's catalogue,
        // installed later and so asked first, answers in German. Without this check the rest could
        // pass with nothing to drop.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        dropSystemLocaleCatalogue(engine);
        QLocale::setDefault(system);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
        // The interface's own catalogues must still work after the engine's has gone.
        translator.setLocale(AppLocale::fromTag(u"ru"_s));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Отмена"_s);
        translator.setLocale(AppLocale::english());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }
};

// Needs no display: the QML used here consists of plain QtObjects and no window is opened.
QTEST_GUILESS_MAIN(TranslatorTest)
#include "translator_test.moc"
