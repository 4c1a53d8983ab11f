// The real `melodeck` against the real `melodeck-standin`, as a new operator would present a
// set list's lyrics: open the set list's "Present lyrics", open the output window (floating on
// the one screen of the virtual display), step the projection from the keyboard, add a countdown
// and save the slides' layout, and leave, answering the question that stops the output; then, in
// the organisation's presentation panel, add a background image and a PDF to its gallery.
// Then once more on two placed screens, from the sets tab: the output opens full screen on the
// projector, steps and blanks; and on one X server's two screens, where it opens full screen on
// the screen the control window is not on. Last, with OpenGL's render threads, a song's export
// preview after the output was opened and closed.
#include "e2e_standin.h"
#include "placed_screens.h"

#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

const QString kOutput = u"Melodeck Presentation"_s;

} // namespace

class PresentationEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;

    // The first column of `sql`'s rows in the stand-in's database, `value` bound to its `?`.
    QStringList standinColumn(const QString &sql, const QVariant &value) const
    {
        QStringList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"standin"_s);
            db.setDatabaseName(QDir(m_e2e.dataFolder()).filePath(u"standin.sqlite"_s));
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(sql);
                query.addBindValue(value);
                query.exec();
                while (query.next())
                    values.append(query.value(0).toString());
            }
        }
        QSqlDatabase::removeDatabase(u"standin"_s);
        return values;
    }
    // The kinds of the set list's slideshow as the stand-in keeps them, in their order.
    QStringList savedSlideshow(const QString &setlistTitle) const
    {
        return standinColumn(u"SELECT type FROM setlist_media WHERE setlist_id = "
                             "(SELECT id FROM setlists WHERE title = ?) ORDER BY order_index"_s,
                             setlistTitle);
    }
    QStringList backgroundNames(const QString &organization) const
    {
        return standinColumn(u"SELECT name FROM background_images WHERE organization_id = "
                             "(SELECT id FROM organizations WHERE name = ?) ORDER BY id"_s,
                             organization);
    }
    QStringList mediaNames(const QString &organization) const
    {
        return standinColumn(u"SELECT name FROM media WHERE organization_id = "
                             "(SELECT id FROM organizations WHERE name = ?) ORDER BY id"_s,
                             organization);
    }
    // Signs in with the stand-in's code, unless the program kept an earlier run's session.
    static bool signIn(Program &program)
    {
        bool atLogin = false;
        const bool shown = QTest::qWaitFor(
            [&] {
                atLogin =
                    program.send({{u"op"_s, u"find"_s}, {u"name"_s, u"loginScreen"_s}})[u"usable"_s]
                        .toBool();
                return atLogin ||
                       program
                           .send({{u"op"_s, u"find"_s}, {u"name"_s, u"mainScreen"_s}})[u"usable"_s]
                           .toBool();
            },
            stepTimeoutMs);
        if (shown && atLogin) {
            return program.type(u"emailField"_s, u"mara@melodeck.test"_s) &&
                   program.click(u"sendCodeButton"_s) &&
                   program.type(u"otpHiddenField"_s, u"123456"_s) &&
                   program.click(u"confirmButton"_s) && program.waitFor(u"mainScreen"_s);
        }
        return shown;
    }
    // The program in a keyring session and home of its own (none of the other cases' session
    // or preferences), the automation hook preloaded into it alone, after `before` (a display
    // server it runs under).
    static bool startInOwnHome(Program &program, const QString &folder,
                               QProcessEnvironment environment, const QStringList &before = {})
    {
        const QString hook = environment.value(u"LD_PRELOAD"_s);
        environment.remove(u"LD_PRELOAD"_s);
        environment.insert(u"MELODECK_KEYRING_HOME"_s, QDir(folder).filePath(u"home"_s));
        return program.start(environment,
                             before + QStringList{u"/usr/bin/env"_s, u"LD_PRELOAD="_s + hook,
                                                  QStringLiteral(MELODECK_PROGRAM)},
                             QStringLiteral(MELODECK_SOURCE_DIR "/scripts/with_keyring.sh"));
    }
    // The sets tab lists Sunday Evensong; its page presents it. False, saying which step
    // failed, when it does not.
    bool presentFromTheSetsTab(Program &program) const
    {
        const QStringList ids =
            standinColumn(u"SELECT id FROM setlists WHERE title = ?"_s, u"Sunday Evensong"_s);
        const QList<std::pair<const char *, std::function<bool()>>> steps{
            {"one set list", [&] { return ids.size() == 1; }},
            {"home drawn", [&] { return program.settled(); }},
            {"sets tab", [&] { return program.click(u"topTabs-3"_s); }},
            {"sets drawn", [&] { return program.settled(); }},
            {"the set's tile",
             [&] {
                 // The tab may still show the set from before.
                 return program
                            .send({{u"op"_s, u"find"_s},
                                   {u"name"_s, u"setWorkspaceLyrics"_s}})[u"usable"_s]
                            .toBool() ||
                        program.click(u"setsWorkspaceTile_"_s + ids.value(0));
             }},
            {"songs loaded", [&] { return program.enabled(u"setWorkspaceLyrics"_s, true); }},
            {"set drawn", [&] { return program.settled(); }},
            {"present", [&] { return program.click(u"setWorkspaceLyrics"_s); }},
            {"control screen",
             [&] { return program.waitFor(u"lyricsPresentationControlScreen"_s); }}};
        for (const auto &[name, step] : steps) {
            if (!step()) {
                qWarning() << "Presenting from the sets tab failed at:" << name;
                return false;
            }
        }
        return true;
    }
    // The window's picture, saved in the test's folder.
    QImage picture(Program &program, const QString &window, const QString &name) const
    {
        const QString path = m_e2e.filePath(name);
        program.send({{u"op"_s, u"grab"_s}, {u"window"_s, window}, {u"path"_s, path}});
        return QImage(path);
    }
    // A question of the control window, with the output shown: it is answered in front,
    // where a click on its button reaches the control window and not the output, and the
    // control window takes the keys.
    static bool askedInFront(Program &program)
    {
        const QString control = program.send({{u"op"_s, u"window"_s}})[u"title"_s].toString();
        QString top;
        const bool front = QTest::qWaitFor(
            [&] {
                top = program
                          .send({{u"op"_s, u"topWindow"_s},
                                 {u"name"_s, u"dialogPrimaryButton"_s}})[u"title"_s]
                          .toString();
                return top == control &&
                       program.send({{u"op"_s, u"window"_s}})[u"active"_s].toBool();
            },
            stepTimeoutMs);
        if (!front)
            qWarning() << "On top at the dialog's button:" << top << "not" << control;
        return front;
    }
    static int whitePixels(const QImage &image)
    {
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        }
        return white;
    }
    // How many pixels of the picture are not black.
    static int litPixels(const QImage &image)
    {
        int lit = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                lit += (image.pixel(x, y) & 0xFFFFFF) != 0;
        }
        return lit;
    }
    static QString fixture(const QString &name)
    {
        return QStringLiteral(MELODECK_SOURCE_DIR "/tools/standin/fixtures/") + name;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }

    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    void anOperatorPresentsASetList()
    {
        const QStringList seeded = savedSlideshow(u"Sunday Evensong"_s);
        QCOMPARE(seeded, QStringList({u"countdown"_s, u"media"_s}));

        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(programEnvironment(m_e2e.path())));
        QVERIFY(signIn(program));

        // The next set of the home is the choir's Sunday Evensong; its workspace presents it.
        // The home shows in stages and the set's page slides in: each is tapped once drawn.
        QVERIFY(program.settled());
        QVERIFY(program.click(u"nextSetHeroSurface"_s));
        // Present only once the set list's songs have loaded.
        QVERIFY(program.enabled(u"setWorkspaceLyrics"_s, true));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"setWorkspaceLyrics"_s));
        QVERIFY(program.waitFor(u"lyricsPresentationControlScreen"_s));
        QCOMPARE(program.text(u"presentationSubtitle"_s, u"Sunday Evensong"_s),
                 u"Sunday Evensong"_s);
        const QString firstCount =
            program.textWithin(u"timelineSongTile0"_s, u"timelineCountLine"_s,
                               [](const QString &text) { return text.startsWith(u"1/"_s); });
        QVERIFY2(firstCount.startsWith(u"1/"_s), qPrintable(firstCount));

        // One screen: the output opens floating over the control window, 800 high at the
        // style's 16:10 and in the middle of the 1600 × 1000 screen.
        QVERIFY(program.click(u"presentationOpenOutputButton"_s));
        QVERIFY(program.window(kOutput));
        QVERIFY(program.waitFor(u"presentationCloseOutputButton"_s));
        const QJsonObject floating = program.send({{u"op"_s, u"window"_s}, {u"window"_s, kOutput}});
        QCOMPARE(QRect(floating[u"x"_s].toInt(), floating[u"y"_s].toInt(),
                       floating[u"width"_s].toInt(), floating[u"height"_s].toInt()),
                 QRect(160, 100, 1280, 800));
        const QString firstSlide = program.stillPicture(kOutput);
        QVERIFY(!firstSlide.isEmpty());
        program.grab(u"e2e_presentation_output_first.png"_s, kOutput);

        // Arrow Right steps the projection: the timeline moves on and the output shows it.
        QVERIFY(program.key(u"lyricsPresentationControlScreen"_s, u"Right"_s));
        const QString secondCount =
            program.textWithin(u"timelineSongTile0"_s, u"timelineCountLine"_s,
                               [](const QString &text) { return text.startsWith(u"2/"_s); });
        QVERIFY2(secondCount.startsWith(u"2/"_s), qPrintable(secondCount));
        const QString secondSlide = program.stillPicture(kOutput, firstSlide);
        QVERIFY2(!secondSlide.isEmpty(), "The output never showed the next slide");
        program.grab(u"e2e_presentation_control.png"_s);
        program.grab(u"e2e_presentation_output_second.png"_s, kOutput);
        // And Arrow Left brings back exactly the first slide's picture.
        QVERIFY(program.key(u"lyricsPresentationControlScreen"_s, u"Left"_s));
        QCOMPARE(program.stillPicture(kOutput, secondSlide), firstSlide);

        // The media tab: a countdown joins the seeded slides, and the layout is saved.
        QVERIFY(program.click(u"presentationWorkspaceTabs-1"_s));
        QVERIFY(program.waitFor(u"customSlidesPanel"_s));
        QTRY_COMPARE_WITH_TIMEOUT(program.names(u"custom-slide-"_s).size(), 2, stepTimeoutMs);
        QVERIFY(program.click(u"customSlidesAddButton"_s));
        QVERIFY(program.click(u"customSlidesAdd-countdown"_s));
        QTRY_COMPARE_WITH_TIMEOUT(program.names(u"custom-slide-"_s).size(), 3, stepTimeoutMs);
        QVERIFY(program.enabled(u"customSlidesSaveButton"_s, true));
        program.grab(u"e2e_presentation_slides.png"_s);
        QVERIFY(program.click(u"customSlidesSaveButton"_s));
        // Saved: nothing is left to save, and the service holds the new layout.
        QVERIFY(!program.enabled(u"customSlidesSaveButton"_s, false));
        QTRY_COMPARE_WITH_TIMEOUT(savedSlideshow(u"Sunday Evensong"_s),
                                  QStringList({u"countdown"_s, u"media"_s, u"countdown"_s}),
                                  stepTimeoutMs);

        // Closing the output asks in front of it; kept, the output stays.
        QVERIFY(program.click(u"presentationCloseOutputButton"_s));
        QVERIFY(program.waitFor(u"dialogPrimaryButton"_s));
        QVERIFY(askedInFront(program));
        program.grabScreen(u"e2e_presentation_close_output.png"_s);
        QVERIFY(program.click(u"dialogCloseButton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !program.send({{u"op"_s, u"find"_s}, {u"name"_s, u"dialogPrimaryButton"_s}})[u"found"_s]
                 .toBool(),
            stepTimeoutMs);
        QVERIFY(program.window(kOutput));

        // Leaving with the output open asks first; stopping it closes the output and the page.
        QVERIFY(program.click(u"presentationCloseButton"_s));
        QVERIFY(program.waitFor(u"dialogPrimaryButton"_s));
        QVERIFY(askedInFront(program));
        program.grab(u"e2e_presentation_leave.png"_s);
        QVERIFY(program.click(u"dialogPrimaryButton"_s));
        QVERIFY(program.window(kOutput, false));
        QVERIFY(program.waitFor(u"setWorkspaceLyrics"_s));
        QVERIFY(!program
                     .send({{u"op"_s, u"find"_s},
                            {u"name"_s, u"lyricsPresentationControlScreen"_s}})[u"found"_s]
                     .toBool());

        // The choir's presentation panel, from the account's organisations: its library
        // holds the seeded three items and no background yet.
        const QString choir = u"St. Columba Choir"_s;
        QCOMPARE(backgroundNames(choir), QStringList());
        QVERIFY(program.click(u"accountButton"_s));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"profileOrganizationsRow"_s));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"homeOrganizationCard"_s));
        QVERIFY(program.settled());
        QVERIFY(program.click(u"organizationSection_presentation"_s));
        QTRY_COMPARE_WITH_TIMEOUT(program.names(u"media-card-"_s).size(), 3, stepTimeoutMs);
        QVERIFY(program.settled());
        program.grab(u"e2e_presentation_organization_media.png"_s);

        // A background image: the panel shows its backgrounds with the new one.
        QVERIFY(program.click(u"organizationGalleryUploadAction"_s));
        QVERIFY(program.click(u"galleryChoiceBackground"_s));
        QVERIFY(program.chooseFile(fixture(u"presentation_stage.jpg"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(program.names(u"backgroundDelete"_s).size(), 1, stepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(backgroundNames(choir), QStringList{u"presentation_stage"_s},
                                  stepTimeoutMs);
        QVERIFY(program.settled());
        program.grab(u"e2e_presentation_organization_backgrounds.png"_s);

        // A PDF: each of its three pages joins the library as an image, first in the panel
        // (an upload's card keeps its upload's key, a negative number).
        QVERIFY(program.click(u"organizationGalleryUploadAction"_s));
        QVERIFY(program.click(u"galleryChoicePdf"_s));
        QVERIFY(program.chooseFile(fixture(u"presentation_order.pdf"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(program.names(u"media-card--"_s).size(), 3, stepTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(
            mediaNames(choir).mid(3),
            (QStringList{u"presentation_order - Page 1"_s, u"presentation_order - Page 2"_s,
                         u"presentation_order - Page 3"_s}),
            stepTimeoutMs);
        QVERIFY(program.settled());
        program.grab(u"e2e_presentation_organization_pdf.png"_s);
    }

    // Two placed offscreen screens, the projector at a ratio of 1.5: the output opens full
    // screen on the projector on its own, steps with Arrow Right and blanks to black.
    void anOperatorPresentsOnTwoScreens()
    {
        const QString folder = m_e2e.filePath(u"two-screens"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_e2e.configure(folder));
        const QString platform = melodeck::test::twoScreensPlatform(folder);
        QVERIFY(!platform.isEmpty());
        QProcessEnvironment environment = programEnvironment(folder);
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        Program program(QDir(folder).filePath(u"automation"_s));
        QVERIFY(program.start(environment));
        QVERIFY(signIn(program));

        // With automatic placement on (the settings page's output section), the output takes the
        // projector, the one other screen, full screen at its ratio.
        QVERIFY(presentFromTheSetsTab(program));
        QVERIFY(program.click(u"presentationSettingsButton"_s));
        QVERIFY(program.click(u"automaticOutputSwitch"_s));
        QVERIFY(program.click(u"presentationOpenOutputButton"_s));
        QVERIFY(program.window(kOutput));
        QVERIFY(program.waitFor(u"presentationCloseOutputButton"_s));
        QJsonObject output;
        QTest::qWaitFor(
            [&] {
                output = program.send({{u"op"_s, u"window"_s}, {u"window"_s, kOutput}});
                return output[u"states"_s].toArray().contains(u"fullscreen"_s);
            },
            stepTimeoutMs);
        QCOMPARE(output[u"screen"_s].toString(), u"Projector"_s);
        QCOMPARE(output[u"screenRatio"_s].toDouble(), 1.5);
        QCOMPARE(output[u"width"_s].toInt(), 1920);
        QCOMPARE(output[u"height"_s].toInt(), 1080);
        const QString firstSlide = program.stillPicture(kOutput);
        QVERIFY(!firstSlide.isEmpty());
        program.grab(u"e2e_presentation_two_screens_control.png"_s);
        program.grab(u"e2e_presentation_two_screens_output.png"_s, kOutput);

        QVERIFY(program.key(u"lyricsPresentationControlScreen"_s, u"Right"_s));
        const QString secondCount =
            program.textWithin(u"timelineSongTile0"_s, u"timelineCountLine"_s,
                               [](const QString &text) { return text.startsWith(u"2/"_s); });
        QVERIFY2(secondCount.startsWith(u"2/"_s), qPrintable(secondCount));
        const QString secondSlide = program.stillPicture(kOutput, firstSlide);
        QVERIFY2(!secondSlide.isEmpty(), "The output never showed the next slide");

        // Blanking, further down the same tab: the projector goes black.
        QVERIFY(
            program.send({{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"blankOutputSwitch"_s}})[u"ok"_s]
                .toBool());
        QVERIFY(program.click(u"blankOutputSwitch"_s));
        QVERIFY(!program.stillPicture(kOutput, secondSlide).isEmpty());
        const QImage blank = picture(program, kOutput, u"blank.png"_s);
        QCOMPARE(blank.size(), QSize(1920, 1080));
        QCOMPARE(litPixels(blank), 0);
        program.grab(u"e2e_presentation_two_screens_blank_control.png"_s);
        program.grab(u"e2e_presentation_two_screens_blank.png"_s, kOutput);

        // Closing the output asks first; leaving then asks nothing.
        QVERIFY(program.click(u"presentationCloseOutputButton"_s));
        QVERIFY(program.waitFor(u"dialogPrimaryButton"_s));
        QVERIFY(program.click(u"dialogPrimaryButton"_s));
        QVERIFY(program.window(kOutput, false));
        QVERIFY(program.click(u"presentationCloseButton"_s));
        QVERIFY(program.waitFor(u"setWorkspaceLyrics"_s));
    }

    // One X server with two screens, which make no one desktop (each counts from 0, 0): the
    // output goes full screen on its own, onto the screen the control window is not on.
    void anOperatorPresentsOnTwoXScreens_data()
    {
        QTest::addColumn<QSize>("second");
        QTest::newRow("a larger second screen") << QSize(1920, 1080);
        // Both count from 0, 0 with the same size and name: nothing but their place differs.
        QTest::newRow("two screens alike") << QSize(1280, 800);
    }
    void anOperatorPresentsOnTwoXScreens()
    {
        QFETCH(QSize, second);
        const QString folder =
            m_e2e.filePath(u"two-x-screens-%1x%2"_s.arg(second.width()).arg(second.height()));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_e2e.configure(folder));
        Program program(QDir(folder).filePath(u"automation"_s));
        // The server and the program under it end with the test.
        struct Stop
        {
            Program &program;
            ~Stop() { stopProcessTree(program); }
        } stop{program};
        QVERIFY(startInOwnHome(program, folder, programEnvironment(folder),
                               {u"xvfb-run"_s, u"-a"_s, u"-s"_s,
                                u"-screen 0 1280x800x24 -screen 1 %1x%2x24"_s.arg(second.width())
                                    .arg(second.height())}));
        QVERIFY(signIn(program));
        const QJsonObject control = program.send({{u"op"_s, u"window"_s}});
        QCOMPARE(control[u"width"_s].toInt(), 1280);

        QVERIFY(presentFromTheSetsTab(program));
        QVERIFY(program.click(u"presentationSettingsButton"_s));
        QVERIFY(program.click(u"automaticOutputSwitch"_s));
        QVERIFY(program.click(u"presentationOpenOutputButton"_s));
        QVERIFY(program.window(kOutput));
        QVERIFY(program.waitFor(u"presentationCloseOutputButton"_s));
        QJsonObject output;
        QTest::qWaitFor(
            [&] {
                output = program.send({{u"op"_s, u"window"_s}, {u"window"_s, kOutput}});
                return output[u"states"_s].toArray().contains(u"fullscreen"_s);
            },
            stepTimeoutMs);
        QVERIFY(output[u"states"_s].toArray().contains(u"fullscreen"_s));
        QCOMPARE(output[u"screenIndex"_s].toInt(), 1);
        QCOMPARE(program.send({{u"op"_s, u"window"_s}})[u"screenIndex"_s].toInt(), 0);
        QCOMPARE(output[u"width"_s].toInt(), second.width());
        QCOMPARE(output[u"height"_s].toInt(), second.height());
        program.grab(u"e2e_presentation_two_x_screens_%1_output.png"_s.arg(second.width()),
                     kOutput);

        QVERIFY(program.click(u"presentationCloseOutputButton"_s));
        QVERIFY(program.waitFor(u"dialogPrimaryButton"_s));
        QVERIFY(askedInFront(program));
        QVERIFY(program.click(u"dialogPrimaryButton"_s));
        QVERIFY(program.window(kOutput, false));
        QVERIFY(program.click(u"presentationCloseButton"_s));
        QVERIFY(program.waitFor(u"setWorkspaceLyrics"_s));
    }

    // The export preview after the output was opened and closed, in a program that has shown
    // no export yet: three rounds of twice the output, then a song's preview, drawn each time.
    void theExportPreviewAfterTheOutput()
    {
        const QString folder = m_e2e.filePath(u"export-after-output"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_e2e.configure(folder));
        Program program(QDir(folder).filePath(u"automation"_s));
        struct Stop
        {
            Program &program;
            ~Stop() { stopProcessTree(program); }
        } stop{program};
        // OpenGL's threaded render loop (software OpenGL under the virtual display): each window
        // draws on a thread of its own, as on an operator's computer.
        QProcessEnvironment environment = programEnvironment(folder);
        environment.remove(u"QT_QUICK_BACKEND"_s);
        QVERIFY(startInOwnHome(program, folder, environment));
        QVERIFY(signIn(program));
        for (int round = 0; round < 3; ++round) {
            QVERIFY(presentFromTheSetsTab(program));
            for (int output = 0; output < 2; ++output) {
                QVERIFY(program.click(u"presentationOpenOutputButton"_s));
                QVERIFY(program.window(kOutput));
                QVERIFY(!program.stillPicture(kOutput).isEmpty());
                QVERIFY(program.click(u"presentationCloseOutputButton"_s));
                QVERIFY(program.click(u"dialogPrimaryButton"_s));
                QVERIFY(program.window(kOutput, false));
            }
            QVERIFY(program.click(u"presentationCloseButton"_s));
            QVERIFY(program.waitFor(u"setWorkspaceLyrics"_s));

            QVERIFY(program.click(u"topTabs-1"_s));
            QVERIFY(program.settled());
            QVERIFY(program.click(u"songWorkspaceRow"_s));
            QVERIFY(program.click(u"songActionsButton"_s));
            QVERIFY(program.click(u"songAction_share"_s));
            QVERIFY(program.waitFor(u"pdf-preview-pages"_s));
            QVERIFY(program.settled());
            // The page is drawn: a white sheet fills much of the preview.
            const QImage preview = picture(program, QString(), u"preview.png"_s);
            QVERIFY2(whitePixels(preview) > preview.width() * preview.height() / 5,
                     qPrintable(QString::number(whitePixels(preview))));
            QVERIFY(program.click(u"export-back"_s));
            QVERIFY(program.settled());
            QVERIFY(program.click(u"songPreviewCloseButton"_s));
            QVERIFY(program.settled());
            QCOMPARE(program.process().state(), QProcess::Running);
        }
        program.grab(u"e2e_presentation_export_after_output.png"_s);
    }
};

QTEST_GUILESS_MAIN(PresentationEndToEndTest)
#include "presentation_e2e_test.moc"
