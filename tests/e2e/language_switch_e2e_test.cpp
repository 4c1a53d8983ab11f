// The real `melodeck` against the real `melodeck-standin`: every tab and screen opened in
// English (the home, the songs, an opened songbook, a set list's detail, the import, a chat,
// the notifications, the profile and the settings) reads a language picked in the settings at
// once, without a restart, reads no English text the language has its own for, and warns of
// nothing on the way.
#include "language_checks.h"

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

const QStringList kTabs{u"topTabs-0"_s, u"topTabs-1"_s, u"topTabs-2"_s, u"topTabs-3"_s,
                        u"topTabs-4"_s};

} // namespace

class LanguageSwitchEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;
    LanguageChecks m_checks;

    // Picks the language in the settings' picker, as a user does, scrolling the list to it.
    static bool pickInTheSettings(Program &program, const QString &tag)
    {
        const QJsonObject option{{u"title"_s, languageName(tag)}};
        if (!program.click(u"accountButton"_s) || !program.click(u"accountNav-preferences"_s) ||
            !program.click(u"languageTile"_s) || !program.waitFor(u"languageOption"_s))
            return false;
        program.send(
            {{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"languageOption"_s}, {u"where"_s, option}});
        return program.clickWhere(u"languageOption"_s, option) &&
               QTest::qWaitFor([&] { return program.names(u"languageDialog"_s).isEmpty(); },
                               stepTimeoutMs);
    }

    // Notes the English left on the screen shown now.
    void check(Program &program, const QString &tag, const QString &where)
    {
        m_checks.noteEnglishTexts(LanguageChecks::settled(program), tag, where);
    }

    // Every screen that was left open, in that language.
    bool checkEveryScreen(Program &program, const QString &tag)
    {
        check(program, tag, u"settings"_s);
        if (!program.click(u"accountNav-profile"_s))
            return false;
        check(program, tag, u"profile"_s);
        if (!program.click(u"chatsButton"_s))
            return false;
        check(program, tag, u"chat"_s);
        if (!program.click(u"notificationsButton"_s))
            return false;
        check(program, tag, u"notifications"_s);
        for (const QString &tab : kTabs) {
            if (!program.click(tab))
                return false;
            check(program, tag, tab);
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(InterfaceTexts::bundled(u"de"_s) && InterfaceTexts::bundled(u"ko"_s));
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }
    void init() { m_checks.defects.clear(); }
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    // German after English, then back to English and on to Korean: the same screens, never
    // closed, follow each pick.
    void everyOpenScreenFollowsALanguagePickedInTheSettings()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        program.keepWarnings();
        QVERIFY(program.start(LanguageChecks::environment(m_e2e, u"en_US.UTF-8"_s)));
        QVERIFY(program.resize(1280, 800));
        QVERIFY(LanguageChecks::enterMainScreen(program));
        // Every tab, and in some the screen a user goes on to: each tab keeps what it shows
        // when another is picked.
        for (const QString &tab : kTabs)
            QVERIFY(program.click(tab));
        QVERIFY(program.click(u"topTabs-1"_s));
        QVERIFY(program.waitFor(u"songWorkspaceRow"_s));
        QVERIFY(program.click(u"topTabs-2"_s));
        QStringList songbooks;
        QTRY_VERIFY_WITH_TIMEOUT(!(songbooks = program.names(u"songbookCard_"_s)).isEmpty(),
                                 stepTimeoutMs);
        QVERIFY(program.click(songbooks.first()));
        QVERIFY(program.waitFor(u"songbookSongList"_s));
        QVERIFY(program.click(u"topTabs-3"_s));
        QVERIFY(program.click(u"setsWorkspaceTile_1"_s));
        QVERIFY(program.waitFor(u"setSongWideRow"_s));
        QVERIFY(program.click(u"chatsButton"_s));
        QVERIFY(program.click(u"chatThread_1"_s));
        QVERIFY(program.waitFor(u"chat-composer-field"_s, u"chat-pane-1"_s));
        QVERIFY(program.click(u"notificationsButton"_s));
        for (const QString &tag : {u"de"_s, u"ko"_s}) {
            QVERIFY(pickInTheSettings(program, tag));
            QVERIFY(checkEveryScreen(program, tag));
            QVERIFY(pickInTheSettings(program, kEnglish));
        }
        m_checks.report();
        // No screen re-entered a binding while a switch ran.
        QCOMPARE(program.qmlWarnings().join(u'\n'), QString());
    }
};

QTEST_GUILESS_MAIN(LanguageSwitchEndToEndTest)
#include "language_switch_e2e_test.moc"
