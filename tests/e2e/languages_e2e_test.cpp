// The real `melodeck` against the real `melodeck-standin` in other interface languages: a
// system set to one of them opens the sign-in screen in it; the sign-in screen, the shell with
// its tabs, the songs list, the viewer's tools, a set list's detail, the cockpit (and its media,
// their unsaved changes and add menu), a song shared in a conversation, the inbox, a new set
// list on a phone, the settings and the admin console's overview, at 1280 × 800 and 420 × 800,
// switched from English to German, Russian and Korean (and some of them to Croatian, Slovenian,
// Czech, Hungarian and Portuguese), read no English text the language has its own for, draw
// every character, and keep every text whole and clear of its neighbours where English does
// (screenshots in build/screenshots/languages_*.png); the inbox's pills and the overview's
// counted figures read the language's own texts; and Qt's own dialogs read the interface
// language.
#include "language_checks.h"
#include "service_user.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

// The stand-in's choir conversation and a song of the choir.
constexpr qint64 kChoirChat = 1;
constexpr qint64 kChoirSong = 17;

// German, Russian and Korean, the longest words, the longest script and another script, on
// every screen; each screen in the languages whose layout it is also tried in.
QStringList languagesOf(const QString &screen)
{
    static const QHash<QString, QStringList> more{
        {u"sign-in"_s, {u"hr"_s, u"sl"_s}}, {u"shell"_s, {u"hr"_s, u"sl"_s, u"cs"_s, u"hu"_s}},
        {u"setlist"_s, {u"hr"_s, u"sl"_s}}, {u"songs"_s, {u"cs"_s, u"hu"_s}},
        {u"cockpit"_s, {u"cs"_s, u"hu"_s}}, {u"admin"_s, {u"pt"_s}}};
    QStringList tags{u"de"_s, u"ru"_s, u"ko"_s};
    tags += more.value(screen);
    tags.removeIf([](const QString &tag) { return !InterfaceTexts::bundled(tag); });
    return tags;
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

// The texts of `keys` as patterns, each placeholder standing for any words.
QList<QRegularExpression> patternsOf(const InterfaceTexts &texts, const QStringList &keys)
{
    static const QRegularExpression placeholder(u"\\{\\w+\\}"_s);
    QList<QRegularExpression> patterns;
    for (const QString &key : keys) {
        for (const QString &form : texts.forms(key)) {
            QStringList parts = form.split(placeholder);
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            patterns.append(QRegularExpression(u"^"_s + parts.join(u".+"_s) + u"$"_s));
        }
    }
    return patterns;
}

// The keys of one group of texts ("notifications_workspace.detail_pill.").
QStringList keysUnder(const InterfaceTexts &texts, const QString &prefix)
{
    QStringList keys;
    for (auto it = texts.byKey().begin(); it != texts.byKey().end(); ++it) {
        if (it.key().startsWith(prefix))
            keys.append(it.key());
    }
    return keys;
}

} // namespace

class LanguagesEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;
    // What every look found, reported together at the end of a test function.
    LanguageChecks m_checks;

    // What a screen's own check notes of it in one language, besides what every screen is
    // checked for.
    using ScreenCheck =
        std::function<void(const ShownScreen &, const QString &tag, const QString &where)>;

    // The screen as it is, in English and switched to each of its languages: screenshots,
    // English left over, characters without a glyph, texts cut or grown over a neighbour, and
    // what `check` looks for. Ends in English.
    void look(Program &program, const QString &screen, int width, const ScreenCheck &check = {})
    {
        const QString where = u"%1 at %2 px"_s.arg(screen, QString::number(width));
        const auto picture = [&](const QString &tag) {
            program.grab(u"languages_%1_%2_%3.png"_s.arg(screen, QString::number(width), tag), {},
                         false);
        };
        const ShownScreen english = LanguageChecks::settled(program);
        picture(kEnglish);
        if (check)
            check(english, kEnglish, where);
        for (const QString &tag : languagesOf(screen)) {
            if (!program.switchLanguage(tag)) {
                m_checks.defects.append(where + u": no switch to "_s + tag);
                continue;
            }
            const ShownScreen shown = LanguageChecks::settled(program);
            picture(tag);
            m_checks.noteEnglishTexts(shown, tag, where);
            if (check)
                check(shown, tag, where);
            for (const QString &defect : layoutDefects(english, shown))
                m_checks.defects.append(u"%1 %2: %3"_s.arg(where, tag, defect));
        }
        program.switchLanguage(kEnglish);
        LanguageChecks::settled(program);
    }

    // A menu made as it opens keeps the language it opened in, so in each language it is opened
    // anew by `opener` (shown once `entry` is) and closed again before the next switch. Its rows
    // (named `rows`…) are made anew each time too, so no text of theirs may be cut, in English
    // neither.
    void lookAtMenu(Program &program, const QString &screen, int width, const QString &opener,
                    const QString &entry, const QString &rows)
    {
        const QString where = u"%1 at %2 px"_s.arg(screen, QString::number(width));
        const auto opened = [&](const QString &tag) {
            const bool shown = program.click(opener) && program.waitFor(entry);
            if (!shown)
                m_checks.defects.append(where + u": no menu in "_s + tag);
            return shown;
        };
        const auto lookAndClose = [&](const QString &tag) {
            const ShownScreen shown = LanguageChecks::settled(program);
            program.grab(u"languages_%1_%2_%3.png"_s.arg(screen, QString::number(width), tag), {},
                         false);
            program.send({{u"op"_s, u"key"_s}, {u"key"_s, u"Escape"_s}});
            if (!gone(program, entry))
                m_checks.defects.append(where + u": the menu stays open in "_s + tag);
            return shown;
        };
        const auto noteCutRows = [&](const ShownScreen &shown, const QString &tag) {
            for (const ShownScreen::Text &text : shown.texts) {
                if (text.path.contains(rows) && (text.truncated || text.cut))
                    m_checks.defects.append(u"%1 %2: cut in the menu \"%3\" (%4)"_s.arg(
                        where, tag, text.text, text.path));
            }
        };
        if (!opened(kEnglish))
            return;
        const ShownScreen english = lookAndClose(kEnglish);
        noteCutRows(english, kEnglish);
        for (const QString &tag : languagesOf(screen)) {
            if (!program.switchLanguage(tag)) {
                m_checks.defects.append(where + u": no switch to "_s + tag);
                continue;
            }
            LanguageChecks::settled(program);
            if (!opened(tag))
                continue;
            const ShownScreen shown = lookAndClose(tag);
            m_checks.noteEnglishTexts(shown, tag, where);
            noteCutRows(shown, tag);
            for (const QString &defect : layoutDefects(english, shown))
                m_checks.defects.append(u"%1 %2: %3"_s.arg(where, tag, defect));
        }
        program.switchLanguage(kEnglish);
        LanguageChecks::settled(program);
    }

    // Every pill of the inbox that names a data key reads one of the language's pill texts
    // ("Setlist 3", "Сет-лист 3"), never the name built from the key ("Setlist 3" in Russian),
    // and the inbox shows some.
    void notePillTexts(const ShownScreen &shown, const QString &tag, const QString &where)
    {
        const InterfaceTexts language(tag);
        const QList<QRegularExpression> pillTexts =
            patternsOf(language, keysUnder(language, u"notifications_workspace.detail_pill."_s));
        int pills = 0;
        for (const ShownScreen::Text &text : shown.texts) {
            if (text.icon || !text.path.contains(u"/notificationDetailPill/"_s))
                continue;
            ++pills;
            if (std::none_of(pillTexts.cbegin(), pillTexts.cend(),
                             [&](const QRegularExpression &pill) {
                                 return pill.match(text.text).hasMatch();
                             }))
                m_checks.defects.append(u"%1 %2: a pill not of the language \"%3\" (%4)"_s.arg(
                    where, tag, text.text, text.path));
        }
        if (pills < 3)
            m_checks.defects.append(u"%1 %2: %3 detail pills"_s.arg(where, tag).arg(pills));
    }

    // Each figure of the overview's content section reads its own section's counted text: the
    // words after the number of "admin_dashboard.songs_new_in_30d" under the songs, those of
    // "…setlists_new_in_30d" under the set lists (in Portuguese "novas" and "novos").
    void noteSectionTexts(const ShownScreen &shown, const QString &tag, const QString &where)
    {
        const InterfaceTexts language(tag);
        for (const QString &key :
             {u"admin_dashboard.songs_new_in_30d"_s, u"admin_dashboard.setlists_new_in_30d"_s}) {
            QStringList words;
            for (const QString &form : language.forms(key))
                words.append(form.section(u"{count}"_s, 1).trimmed());
            if (std::none_of(shown.texts.cbegin(), shown.texts.cend(),
                             [&](const ShownScreen::Text &text) {
                                 return words.contains(text.text.trimmed());
                             }))
                m_checks.defects.append(
                    u"%1 %2: no figure reads %3 (%4)"_s.arg(where, tag, key, words.join(u" / "_s)));
        }
    }

    // The id of Mara's set list of that title, or nothing.
    QString setlistId(const QString &title)
    {
        ServiceUser mara(m_e2e.baseUrl(), u"mara@melodeck.test"_s);
        for (const QJsonValue &set : mara.call("GET", u"/setlist"_s)[u"content"_s].toArray()) {
            if (set[u"title"_s].toString() == title)
                return QString::number(set[u"id"_s].toInteger());
        }
        return {};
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

private slots:
    void initTestCase()
    {
        QVERIFY2(InterfaceTexts::bundled(u"de"_s), "No German tables");
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }
    void init() { m_checks.defects.clear(); }
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    // Nothing saved yet: the system's language is the interface's from the first screen.
    void theSystemLanguageOpensTheSignInScreen_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("tag");
        QTest::newRow("de_DE") << u"de_DE.UTF-8"_s << u"de"_s;
        QTest::newRow("pt_BR") << u"pt_BR.UTF-8"_s << u"pt-BR"_s;
        QTest::newRow("ko_KR") << u"ko_KR.UTF-8"_s << u"ko"_s;
    }

    void theSystemLanguageOpensTheSignInScreen()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, tag);
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(LanguageChecks::environment(m_e2e, systemLocale)));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        const ShownScreen screen = LanguageChecks::settled(program);
        const QString own = InterfaceTexts(tag).forms(u"auth.email_sign_in"_s).value(0);
        QVERIFY(!own.isEmpty());
        QVERIFY2(std::any_of(screen.texts.cbegin(), screen.texts.cend(),
                             [&](const ShownScreen::Text &text) { return text.text == own; }),
                 qPrintable(own));
        m_checks.noteEnglishTexts(screen, tag, u"sign-in"_s);
        m_checks.report();
    }

    // Every screen of the list in each tested language, at both sizes.
    void everyLanguageFitsEveryScreen()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        program.keepWarnings();
        QVERIFY(program.start(LanguageChecks::environment(m_e2e, u"en_US.UTF-8"_s)));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        QVERIFY(program.switchLanguage(kEnglish));
        QVERIFY(program.resize(420, 800));
        look(program, u"sign-in"_s, 420);
        QVERIFY(program.resize(1280, 800));
        look(program, u"sign-in"_s, 1280);
        QVERIFY(LanguageChecks::signIn(program));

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

        // The choir's Sunday Evensong in the cockpit: its media, with a countdown added and not
        // yet saved, and their add menu.
        const QString evensong = setlistId(u"Sunday Evensong"_s);
        QVERIFY(!evensong.isEmpty());
        QVERIFY(program.click(u"setsWorkspaceTile_"_s + evensong));
        QVERIFY(program.enabled(u"setWorkspaceLyrics"_s, true));
        QVERIFY(program.click(u"setWorkspaceLyrics"_s));
        QVERIFY(program.click(u"presentationWorkspaceTabs-1"_s));
        QVERIFY(program.waitFor(u"customSlidesPanel"_s));
        QVERIFY(program.click(u"customSlidesAddButton"_s));
        QVERIFY(program.click(u"customSlidesAdd-countdown"_s));
        QVERIFY(program.enabled(u"customSlidesSaveButton"_s, true));
        look(program, u"cockpit-media"_s, 1280);
        lookAtMenu(program, u"cockpit-add-menu"_s, 1280, u"customSlidesAddButton"_s,
                   u"customSlidesAdd-upload"_s, u"customSlidesAdd-"_s);
        QVERIFY(program.click(u"customSlidesSaveButton"_s));
        QVERIFY(!program.enabled(u"customSlidesSaveButton"_s, false));
        QVERIFY(program.click(u"presentationCloseButton"_s));

        // A song Jonas shares in the choir's conversation.
        ServiceUser jonas(m_e2e.baseUrl(), u"jonas@melodeck.test"_s);
        const qint64 shared = jonas.post(kChoirChat, u"this one"_s,
                                         {{u"type"_s, u"SONG"_s}, {u"song_id"_s, kChoirSong}});
        QVERIFY(shared > 0);
        QVERIFY(program.click(u"chatsButton"_s));
        QVERIFY(program.click(u"chatThread_%1"_s.arg(kChoirChat)));
        QVERIFY(
            program.waitFor(u"chat-attachment-card"_s, u"chat-bubble-message-%1"_s.arg(shared)));
        look(program, u"chat-song"_s, 1280);
        QVERIFY(program.click(u"notificationsButton"_s));
        QVERIFY(program.waitFor(u"notificationDetailPill"_s));
        look(program, u"inbox"_s, 1280,
             [this](const ShownScreen &shown, const QString &tag, const QString &where) {
                 notePillTexts(shown, tag, where);
             });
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
        QVERIFY(program.click(u"setsCreate"_s));
        QVERIFY(program.waitFor(u"setlistDateField"_s));
        look(program, u"new-setlist"_s, 420);
        QVERIFY(program.click(u"dialogCloseButton"_s));
        QVERIFY(gone(program, u"createEditSetlistDialog"_s));
        QVERIFY(program.click(u"navItem4"_s));
        QVERIFY(program.click(u"quickLinkPreferences"_s));
        QVERIFY(program.waitFor(u"languageTile"_s));
        look(program, u"settings"_s, 420);
        m_checks.report();
        // No screen re-entered a binding or met an undefined value while the language switched.
        QCOMPARE(program.qmlWarnings().join(u'\n'), QString());
    }

    // Qt's file dialog reads the interface language, whatever the system's: the engine's own
    // catalogue of the system's locale does not stay behind when the interface is English.
    void qtsOwnTextsReadTheInterfaceLanguage()
    {
        const QString tag = u"de"_s;
        const QString system = u"ru"_s;
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(
            LanguageChecks::environment(m_e2e, QLocale(system).name() + u".UTF-8"_s)));
        QVERIFY(program.resize(1280, 800));
        QVERIFY(LanguageChecks::enterMainScreen(program));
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

    // The admin console's overview in each of its languages, the content section in view.
    void theAdminOverviewReadsTheLanguage()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        program.keepWarnings();
        QVERIFY(program.start(LanguageChecks::environment(m_e2e, u"en_US.UTF-8"_s)));
        QVERIFY(program.resize(1280, 800));
        // Mara's session from the screens above ends first: the console is Ada's.
        QVERIFY(LanguageChecks::enterMainScreen(program));
        QVERIFY(program.click(u"accountButton"_s));
        QVERIFY(program.click(u"logOutButton"_s));
        QVERIFY(program.click(u"dialogPrimaryButton"_s));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        QVERIFY(LanguageChecks::signIn(program, u"ada@melodeck.test"_s));
        QVERIFY(program.switchLanguage(kEnglish));
        QVERIFY(program.click(u"accountButton"_s));
        QVERIFY(program.click(u"account-admin-button"_s));
        QVERIFY(program.waitFor(u"adminContentSection"_s));
        QVERIFY(program.send({{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"adminContentSection"_s}})
                    .value(u"ok"_s)
                    .toBool());
        look(program, u"admin"_s, 1280,
             [this](const ShownScreen &shown, const QString &tag, const QString &where) {
                 noteSectionTexts(shown, tag, where);
             });
        m_checks.report();
        QCOMPARE(program.qmlWarnings().join(u'\n'), QString());
    }
};

QTEST_GUILESS_MAIN(LanguagesEndToEndTest)
#include "languages_e2e_test.moc"
