// The real `melodeck` against the real `melodeck-standin` in other interface languages: a
// system set to one of them opens the sign-in screen in it; the sign-in screen, the shell with
// its tabs, the songs list, the viewer's tools, a set list's detail, the cockpit and the
// settings, at 1280 × 800 and 420 × 800, switched from English to each language tested, read
// no English text the language has its own for, and keep every text whole and clear of its
// neighbours where English does (screenshots in build/screenshots/languages_*.png); and a
// language chosen in the settings reaches every screen left open at once.
#include "e2e_standin.h"
#include "interface_texts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

const QString kEnglish = u"en"_s;

// The languages by tag, with the name the language picker shows, in the picker's order.
const QList<std::pair<QString, QString>> &languageNames()
{
    static const QList<std::pair<QString, QString>> names{
        {u"hr"_s, u"Hrvatski"_s},    {u"de"_s, u"Deutsch"_s},
        {u"es"_s, u"Español"_s},     {u"it"_s, u"Italiano"_s},
        {u"fr"_s, u"Français"_s},    {u"nl"_s, u"Nederlands"_s},
        {u"pt"_s, u"Português"_s},   {u"pt-BR"_s, u"Português (Brasil)"_s},
        {u"sr-Latn"_s, u"Srpski"_s}, {u"sl"_s, u"Slovenščina"_s},
        {u"cs"_s, u"Čeština"_s},     {u"sk"_s, u"Slovenčina"_s},
        {u"pl"_s, u"Polski"_s},      {u"hu"_s, u"Magyar"_s},
        {u"ru"_s, u"Русский"_s},     {u"uk"_s, u"Українська"_s},
        {u"tr"_s, u"Türkçe"_s},      {u"ro"_s, u"Română"_s},
        {u"ko"_s, u"한국어"_s},      {u"id"_s, u"Bahasa Indonesia"_s}};
    return names;
}

QString languageName(const QString &tag)
{
    for (const auto &[known, name] : languageNames()) {
        if (known == tag)
            return name;
    }
    return {};
}

// German, Russian and Korean, the longest words, the longest script and another script, as
// their tables land; other bundled languages stand in until then, three at most.
QStringList testedLanguages()
{
    QStringList tested;
    for (const QString &tag : {u"de"_s, u"ru"_s, u"ko"_s}) {
        if (InterfaceTexts::bundled(tag))
            tested.append(tag);
    }
    for (const auto &[tag, name] : languageNames()) {
        if (tested.size() < 3 && !tested.contains(tag) && InterfaceTexts::bundled(tag))
            tested.append(tag);
    }
    return tested;
}

// A notification's title comes from the service, and its detail pills name the service's data
// keys as they stand ("Organization 2"): texts of no table, whatever they read.
bool fromTheService(const ShownScreen::Text &text)
{
    return text.path.contains(u"/notificationTitle/"_s) ||
           text.path.contains(u"/notificationDetailPill/"_s);
}

// Qt's own words for the file dialog's buttons in that language, from Qt's catalogue.
QStringList dialogButtons(const QString &tag)
{
    QTranslator catalogue;
    if (tag != kEnglish && !catalogue.load(QLocale(tag), u"qt"_s, u"_"_s,
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    QStringList words;
    for (const char *source : {"Open", "Cancel"}) {
        QString word = catalogue.translate("QPlatformTheme", source);
        words.append((word.isEmpty() ? QString::fromLatin1(source) : word).remove(u'&'));
    }
    return words;
}

} // namespace

class LanguagesEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;
    InterfaceTexts m_english{kEnglish};
    QStringList m_languages = testedLanguages();
    QHash<QString, std::shared_ptr<EnglishLeftovers>> m_leftovers;
    // What every look found, reported together at the end of a test function.
    QStringList m_defects;

    // The program with the system's locale set to `systemLocale` (a POSIX name).
    QProcessEnvironment environment(const QString &systemLocale) const
    {
        QProcessEnvironment environment = programEnvironment(m_e2e.path());
        for (const QString &name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
            environment.remove(name);
        environment.insert(u"LANG"_s, systemLocale);
        return environment;
    }

    const EnglishLeftovers &leftovers(const QString &tag)
    {
        auto &found = m_leftovers[tag];
        if (!found)
            found = std::make_shared<EnglishLeftovers>(m_english, InterfaceTexts(tag));
        return *found;
    }

    // The screen once two looks a moment apart agree: a switch has been laid out.
    static ShownScreen settled(Program &program)
    {
        ShownScreen last(program.shownTexts());
        for (int look = 0; look < 20; ++look) {
            QTest::qWait(250);
            ShownScreen now(program.shownTexts());
            if (now == last)
                return now;
            last = std::move(now);
        }
        return last;
    }

    // The texts of the screen that are still English in that language.
    QStringList englishTexts(const ShownScreen &screen, const QString &tag, const QString &where)
    {
        QStringList found;
        for (const ShownScreen::Text &text : screen.texts) {
            if (text.icon || fromTheService(text))
                continue;
            const QString key = leftovers(tag).keyOf(text.text);
            if (!key.isEmpty())
                found.append(u"%1 %2: still English \"%3\" (%4, %5)"_s.arg(where, tag, text.text,
                                                                           key, text.path));
        }
        return found;
    }

    // The screen as it is, in English and switched to each tested language: screenshots,
    // English left over, texts cut or grown over a neighbour. Ends in English.
    void look(Program &program, const QString &screen, int width)
    {
        const QString where = u"%1 at %2 px"_s.arg(screen, QString::number(width));
        const auto picture = [&](const QString &tag) {
            program.grab(u"languages_%1_%2_%3.png"_s.arg(screen, QString::number(width), tag));
        };
        const ShownScreen english = settled(program);
        picture(kEnglish);
        for (const QString &tag : std::as_const(m_languages)) {
            if (!program.switchLanguage(tag)) {
                m_defects.append(where + u": no switch to "_s + tag);
                continue;
            }
            const ShownScreen shown = settled(program);
            picture(tag);
            m_defects += englishTexts(shown, tag, where);
            for (const QString &defect : layoutDefects(english, shown))
                m_defects.append(u"%1 %2: %3"_s.arg(where, tag, defect));
        }
        program.switchLanguage(kEnglish);
        settled(program);
    }

    // Waits until no item of that name is shown (a page has closed).
    static bool gone(Program &program, const QString &name)
    {
        return QTest::qWaitFor([&] { return program.names(name).isEmpty(); }, stepTimeoutMs);
    }

    // The texts the window shows now.
    static QStringList shownWords(Program &program)
    {
        QStringList words;
        for (const ShownScreen::Text &text : ShownScreen(program.shownTexts()).texts)
            words.append(text.text);
        return words;
    }

    // Opens the import's file dialog (choosing the library first when asked) and returns the
    // texts it shows, or nothing when its buttons never read `expected`; its picture is saved
    // under `picture` before it closes again.
    static QStringList fileDialogTexts(Program &program, const QStringList &expected,
                                       const QString &picture)
    {
        if (!program.click(u"topTabs-4"_s) || !program.click(u"importSourceDocument"_s))
            return {};
        QStringList shown;
        const bool open = QTest::qWaitFor(
            [&] {
                if (!program.names(u"songImportTargetPicker"_s).isEmpty())
                    program.click(u"checklistOption"_s);
                shown = shownWords(program);
                return std::all_of(expected.cbegin(), expected.cend(),
                                   [&](const QString &word) { return shown.contains(word); });
            },
            stepTimeoutMs);
        program.grab(picture);
        program.send({{u"op"_s, u"key"_s}, {u"key"_s, u"Escape"_s}});
        QTest::qWaitFor([&] { return !shownWords(program).contains(expected.last()); },
                        stepTimeoutMs);
        return open ? shown : QStringList();
    }

    // The main screen, signing in when no session was kept.
    bool enterMainScreen(Program &program)
    {
        QTest::qWaitFor(
            [&] {
                return !program.names(u"loginScreen"_s).isEmpty() ||
                       !program.names(u"mainScreen"_s).isEmpty();
            },
            stepTimeoutMs);
        return program.names(u"loginScreen"_s).isEmpty() ? program.waitFor(u"mainScreen"_s)
                                                         : signIn(program);
    }

    bool signIn(Program &program)
    {
        return program.type(u"emailField"_s, u"mara@melodeck.test"_s) &&
               program.click(u"sendCodeButton"_s) &&
               program.type(u"otpHiddenField"_s, u"123456"_s) &&
               program.click(u"confirmButton"_s) && program.waitFor(u"mainScreen"_s);
    }

    void reportDefects()
    {
        // One line each: the test's own message would cut a long list short.
        const QStringList defects = std::exchange(m_defects, {});
        for (const QString &defect : defects)
            qWarning().noquote() << defect;
        QVERIFY2(defects.isEmpty(), qPrintable(u"%1 defects, listed above"_s.arg(defects.size())));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!m_languages.isEmpty(), "No language besides English is bundled");
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }
    void init() { m_defects.clear(); }
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    // Nothing saved yet: the system's language is the interface's from the first screen.
    void theSystemLanguageOpensTheSignInScreen()
    {
        const QString tag = m_languages.first();
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment(QLocale(tag).name() + u".UTF-8"_s)));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        const ShownScreen screen = settled(program);
        const QString own = InterfaceTexts(tag).forms(u"auth.email_sign_in"_s).value(0);
        QVERIFY(!own.isEmpty());
        QVERIFY2(std::any_of(screen.texts.cbegin(), screen.texts.cend(),
                             [&](const ShownScreen::Text &text) { return text.text == own; }),
                 qPrintable(own));
        m_defects += englishTexts(screen, tag, u"sign-in"_s);
        reportDefects();
    }

    // Every screen of the list in each tested language, at both sizes.
    void everyLanguageFitsEveryScreen()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment(u"en_US.UTF-8"_s)));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        QVERIFY(program.switchLanguage(kEnglish));
        QVERIFY(program.resize(420, 800));
        look(program, u"sign-in"_s, 420);
        QVERIFY(program.resize(1280, 800));
        look(program, u"sign-in"_s, 1280);
        QVERIFY(signIn(program));

        // The large screen's shell, its songs, a song's tools, a set list and its cockpit.
        QVERIFY(program.waitFor(u"topTabs-0"_s));
        look(program, u"shell"_s, 1280);
        QVERIFY(program.click(u"topTabs-1"_s));
        QVERIFY(program.waitFor(u"songWorkspaceRow"_s));
        look(program, u"songs"_s, 1280);
        QVERIFY(program.click(u"songWorkspaceRow"_s));
        QVERIFY(program.click(u"preview-settings-button"_s));
        QVERIFY(program.waitFor(u"text-settings-content"_s));
        look(program, u"viewer-tools"_s, 1280);
        QVERIFY(program.click(u"songPreviewCloseButton"_s));
        QVERIFY(gone(program, u"songPreviewScreen"_s));
        QVERIFY(program.click(u"topTabs-3"_s));
        QVERIFY(program.click(u"setsWorkspaceTile_1"_s));
        QVERIFY(program.waitFor(u"setSongWideRow"_s));
        look(program, u"setlist"_s, 1280);
        QVERIFY(program.click(u"setWorkspaceLyrics"_s));
        QVERIFY(program.waitFor(u"slideTile0"_s));
        look(program, u"cockpit"_s, 1280);
        QVERIFY(program.resize(420, 800));
        QVERIFY(program.waitFor(u"presentationCloseButton"_s));
        look(program, u"cockpit"_s, 420);
        QVERIFY(program.resize(1280, 800));
        QVERIFY(program.click(u"presentationCloseButton"_s));
        QVERIFY(program.click(u"accountButton"_s));
        QVERIFY(program.click(u"accountNav-preferences"_s));
        QVERIFY(program.waitFor(u"languageTile"_s));
        look(program, u"settings"_s, 1280);

        // The phone's shell, its songs, a song's tools, a set list and the settings.
        QVERIFY(program.resize(420, 800));
        QVERIFY(program.click(u"navItem0"_s));
        QVERIFY(program.waitFor(u"bottomBar"_s));
        look(program, u"shell"_s, 420);
        QVERIFY(program.click(u"navItem1"_s));
        QVERIFY(program.waitFor(u"songTile"_s));
        look(program, u"songs"_s, 420);
        QVERIFY(program.click(u"songTile"_s));
        QVERIFY(program.click(u"preview-settings-button"_s));
        QVERIFY(program.waitFor(u"text-settings-content"_s));
        look(program, u"viewer-tools"_s, 420);
        QVERIFY(program.click(u"songPreviewToolsPanelClose"_s));
        QVERIFY(program.click(u"screenBackButton"_s));
        QVERIFY(program.click(u"navItem2"_s));
        QVERIFY(program.click(u"setsTile_1"_s));
        QVERIFY(program.waitFor(u"setSongCompactRow"_s));
        look(program, u"setlist"_s, 420);
        QVERIFY(program.click(u"screenBackButton"_s));
        QVERIFY(program.click(u"navItem4"_s));
        QVERIFY(program.click(u"quickLinkPreferences"_s));
        QVERIFY(program.waitFor(u"languageTile"_s));
        look(program, u"settings"_s, 420);
        reportDefects();
    }

    // Screens opened in English follow a language picked in the settings without a restart.
    void aLanguagePickedInTheSettingsReachesEveryOpenScreen()
    {
        const QString tag = m_languages.first();
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment(u"en_US.UTF-8"_s)));
        QVERIFY(program.resize(1280, 800));
        QVERIFY(enterMainScreen(program));
        // Each tab keeps its screen once opened: the set list stays open in its tab.
        const QStringList tabs{u"topTabs-0"_s, u"topTabs-1"_s, u"topTabs-2"_s, u"topTabs-3"_s,
                               u"topTabs-4"_s};
        for (const QString &tab : tabs)
            QVERIFY(program.click(tab));
        QVERIFY(program.click(u"topTabs-3"_s));
        QVERIFY(program.click(u"setsWorkspaceTile_1"_s));
        QVERIFY(program.waitFor(u"setSongWideRow"_s));
        QVERIFY(program.click(u"notificationsButton"_s));
        QVERIFY(program.click(u"chatsButton"_s));
        QVERIFY(program.click(u"accountButton"_s));
        QVERIFY(program.click(u"accountNav-preferences"_s));
        QVERIFY(program.click(u"languageTile"_s));
        QVERIFY(program.clickWhere(u"languageOption"_s, {{u"title"_s, languageName(tag)}}));
        QVERIFY(program.waitFor(u"languageTile"_s));

        const auto check = [&](const QString &where) {
            m_defects += englishTexts(settled(program), tag, where);
        };
        check(u"settings"_s);
        QVERIFY(program.click(u"accountNav-profile"_s));
        check(u"profile"_s);
        QVERIFY(program.click(u"chatsButton"_s));
        check(u"chats"_s);
        QVERIFY(program.click(u"notificationsButton"_s));
        check(u"notifications"_s);
        for (const QString &tab : tabs) {
            QVERIFY(program.click(tab));
            check(tab);
        }
        reportDefects();
    }

    // Qt's file dialog reads the interface language, whatever the system's: the engine's own
    // catalogue of the system's locale does not stay behind when the interface is English.
    void qtsOwnTextsReadTheInterfaceLanguage()
    {
        const QString tag = m_languages.first();
        const QString system = m_languages.value(1, u"fr"_s);
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment(QLocale(system).name() + u".UTF-8"_s)));
        QVERIFY(program.resize(1280, 800));
        QVERIFY(enterMainScreen(program));
        const QStringList systemWords = dialogButtons(system);
        QVERIFY(!systemWords.isEmpty());
        for (const QString &language : {kEnglish, tag}) {
            QVERIFY(program.switchLanguage(language));
            const QStringList words = dialogButtons(language);
            QVERIFY2(!words.isEmpty(), qPrintable(language));
            const QStringList shown =
                fileDialogTexts(program, words, u"languages_file_dialog_%1.png"_s.arg(language));
            QVERIFY2(!shown.isEmpty(), qPrintable(language + u": no "_s + words.join(u", "_s)));
            for (const QString &word : systemWords) {
                QVERIFY2(words.contains(word) || !shown.contains(word),
                         qPrintable(language + u": "_s + word));
            }
        }
    }
};

QTEST_GUILESS_MAIN(LanguagesEndToEndTest)
#include "languages_e2e_test.moc"
