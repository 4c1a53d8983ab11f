// Two real `melodeck` programs, each with its own home folder and keyring, signed in as the
// stand-in's two users on their shared set list: one starts a live session, the other joins
// and follows the leader's song and key (the next song in its own key), sees the pause and is
// closed when the session ends. The leader ends a session of its own by each way on offer and
// is back on the set's page. While a session runs and nobody touches anything, a screen
// draws only the frames of its breathing live dot, and none at all without one; where the
// processor draws every frame of the window (OpenGL on Mesa's llvmpipe, as on the virtual
// display), the dot holds still and a screen costs next to nothing.
#include "e2e_standin.h"

using namespace Qt::StringLiterals;
using namespace melodeck::e2e;

// A span in which the test touches nothing, to prove what an idle screen draws.
constexpr int kIdleWindowMs = 3000;
// A span that takes in the reloads of the set lists a running session brings the follower
// every half minute or so, for the screens that must not redraw for them.
constexpr int kReloadWindowMs = 20000;
// What one breath repaints: the dot's glow at its largest, 18 px across, and a pixel of
// rounding on each side.
constexpr qint64 kBreathPixels = 20 * 20;
// What an idle screen may cost where the processor draws each frame whole. A still screen
// spends a fraction of a percent; one frame of the 1600 × 1000 window costs it about 40 ms, so
// a loop at the display's rate takes most of a core even on a machine busy with other work.
constexpr double kIdleShareOfACore = 0.05;

class LiveEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;

    // A program in a keyring session of its own, the automation hook preloaded into it alone;
    // drawn with the software scene graph or with the renderer Qt picks, which then logs it.
    bool startAs(Program &program, const QString &who, bool softwareSceneGraph = true)
    {
        const QString folder = m_e2e.filePath(who);
        QDir().mkpath(folder);
        if (!m_e2e.configure(folder))
            return false;
        QProcessEnvironment environment = programEnvironment(folder);
        if (!softwareSceneGraph) {
            environment.remove(u"QT_QUICK_BACKEND"_s);
            environment.insert(u"QT_LOGGING_RULES"_s, u"melodeck.rendering.debug=true"_s);
            program.keepWarnings();
        }
        const QString hook = environment.value(u"LD_PRELOAD"_s);
        environment.remove(u"LD_PRELOAD"_s);
        environment.insert(u"MELODECK_KEYRING_HOME"_s, QDir(folder).filePath(u"home"_s));
        return program.start(
            environment,
            {u"/usr/bin/env"_s, u"LD_PRELOAD="_s + hook, QStringLiteral(MELODECK_PROGRAM)},
            QStringLiteral(MELODECK_SOURCE_DIR "/scripts/with_keyring.sh"));
    }

    // The strip takes no input while the holder is busy (a move being sent, the session's
    // reload), which may come and go between finding the action and clicking it.
    static bool clickWhenIdle(Program &program, const QString &name, const QJsonObject &idle)
    {
        return QTest::qWaitFor([&] { return program.clickWhere(name, idle); }, stepTimeoutMs);
    }

    // Nothing but the live dot moves: a dot breathes 25 times a second, so a window that draws
    // less than that over half a second has ended its transitions and loading.
    static bool atRest(Program &program)
    {
        return QTest::qWaitFor([&] { return program.drawingOver(500).frames <= 13; },
                               stepTimeoutMs);
    }

    // A screen without a dot has ended its transitions and loading once a second passes
    // without a frame.
    static bool stillWindow(Program &program)
    {
        return QTest::qWaitFor([&] { return program.drawingOver(1000).frames == 0; },
                               stepTimeoutMs);
    }

    // What a screen costs over the idle window, printed for the record. With the software
    // scene graph a screen with a live dot on it draws the dot's steps and repaints about the
    // dot's pixels in each (a line of text changing once fits beside them, a pane repainted
    // does not); the area repainted, not the CPU time, is checked, since it does not depend on
    // how busy the machine is. Where the processor draws every frame whole, the screen's own
    // CPU time is checked: a still screen spends next to none of it whatever else the machine
    // runs, and a loop spends about a core. A screen without a dot draws nothing with either.
    static void checkIdle(Program &program, const QString &screen, bool dotShown,
                          bool softwareSceneGraph, int windowMs = kIdleWindowMs)
    {
        // Where the processor draws every frame the dot holds still too, so the screen rests
        // once a second goes by without a frame; one that never does fails on its cost below.
        const bool rested = dotShown && softwareSceneGraph ? atRest(program) : stillWindow(program);
        QVERIFY2(rested || (dotShown && !softwareSceneGraph), qPrintable(screen));
        const Program::Drawing idle = program.drawingOver(windowMs);
        program.grab(u"e2e_live_idle_"_s + (softwareSceneGraph ? u""_s : u"opengl_"_s) +
                         QString(screen).replace(u' ', u'_').remove(u'\'') + u".png"_s,
                     {}, 0);
        const double seconds = windowMs / 1000.0;
        const double share = idle.cpuSeconds / seconds;
        const QString cost =
            u"%1: %2 frames in %3 s, %4 % of a core, %5 pixels a frame"_s.arg(screen)
                .arg(idle.frames)
                .arg(seconds)
                .arg(100 * share, 0, 'f', 1)
                .arg(idle.frames > 0 ? idle.pixels / idle.frames : 0);
        qInfo().noquote() << cost;
        QVERIFY2(idle.frames >= 0, qPrintable(screen));
        if (!dotShown) {
            QCOMPARE(idle.frames, 0);
        } else if (softwareSceneGraph) {
            QVERIFY2(idle.frames > 0 && idle.frames <= 26 * seconds, qPrintable(screen));
            QVERIFY2(idle.pixels > 0 && idle.pixels <= 3 * kBreathPixels * idle.frames,
                     qPrintable(screen));
        }
        if (!softwareSceneGraph)
            QVERIFY2(share <= kIdleShareOfACore, qPrintable(cost));
    }

    static bool signIn(Program &program, const QString &email)
    {
        return program.waitFor(u"loginScreen"_s) && program.type(u"emailField"_s, email) &&
               program.click(u"sendCodeButton"_s) &&
               program.type(u"otpHiddenField"_s, u"123456"_s) &&
               program.click(u"confirmButton"_s) && program.waitFor(u"mainScreen"_s);
    }

    // Whatever fails, both programs end with the test.
    struct Stops
    {
        Program &first;
        Program &second;
        ~Stops()
        {
            stopProcessTree(first);
            stopProcessTree(second);
        }
    };

    // Mara and Jonas, each in a folder named after them behind `prefix`, signed in.
    bool startBoth(Program &mara, Program &jonas, const QString &prefix,
                   bool softwareSceneGraph = true)
    {
        return startAs(mara, prefix + u"mara"_s, softwareSceneGraph) &&
               startAs(jonas, prefix + u"jonas"_s, softwareSceneGraph) &&
               signIn(mara, u"mara@melodeck.test"_s) && signIn(jonas, u"jonas@melodeck.test"_s);
    }

private slots:
    void initTestCase() { QVERIFY2(m_e2e.start(), m_e2e.failure()); }
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    void aFollowerFollowsTheLeader()
    {
        Program mara(m_e2e.filePath(u"mara/automation"_s));
        Program jonas(m_e2e.filePath(u"jonas/automation"_s));
        const Stops stops{mara, jonas};
        QVERIFY(startBoth(mara, jonas, {}));

        // The leader opens the shared set list from the home and starts the session.
        QVERIFY(mara.click(u"nextSetHeroSurface"_s));
        QVERIFY(mara.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(mara.click(u"setWorkspaceLive"_s));
        QVERIFY(mara.click(u"liveStartSession"_s));
        QVERIFY(mara.waitFor(u"liveEndSession"_s));
        const QString first = mara.text(u"songPreviewPerformanceTitle"_s, u"Amazing Grace"_s);
        mara.grab(u"e2e_live_leader.png"_s);

        // The follower joins from the home and lands on the leader's song.
        QVERIFY(jonas.click(u"nextSetHeroSurface"_s));
        QVERIFY(jonas.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(jonas.click(u"setWorkspaceLive"_s));
        QVERIFY(jonas.waitFor(u"liveRequestLeadership"_s));
        QCOMPARE(jonas.text(u"songPreviewPerformanceTitle"_s, first), first);
        jonas.grab(u"e2e_live_follower.png"_s);

        // A move of the leader reaches the follower's countdown, then the follower's song.
        QVERIFY(mara.click(u"songPreviewPerformanceNext"_s));
        const QString second = mara.text(u"songPreviewPerformanceTitle"_s, u"Abide with Me"_s);
        QCOMPARE(second, u"Abide with Me"_s);
        QVERIFY(jonas.waitFor(u"liveSongChangePanel"_s));
        jonas.grab(u"e2e_live_countdown.png"_s);
        QCOMPARE(jonas.text(u"songPreviewPerformanceTitle"_s, second), second);
        // The key as drawn, with its flat sign.
        QCOMPARE(jonas.text(u"songPreviewPerformanceSubtitle"_s,
                            mara.text(u"songPreviewPerformanceSubtitle"_s, u"Key E\u266D"_s)),
                 u"Key E\u266D"_s);

        // The leader plays it two steps up: leader and follower read the key of its chords.
        QVERIFY(mara.click(u"preview-transpose-button"_s));
        QVERIFY(mara.click(u"musicChoice_F"_s));
        QVERIFY(mara.click(u"tools-panel-save"_s));
        QCOMPARE(mara.text(u"songPreviewPerformanceSubtitle"_s, u"Key F"_s), u"Key F"_s);
        mara.grab(u"e2e_live_leader_transposed.png"_s);
        QCOMPARE(jonas.text(u"songPreviewPerformanceSubtitle"_s, u"Key F"_s), u"Key F"_s);
        jonas.grab(u"e2e_live_follower_transposed.png"_s);

        // The next song comes in its own key, not in the one the leader played before it.
        QVERIFY(mara.click(u"songPreviewPerformanceNext"_s));
        const QString third = mara.text(u"songPreviewPerformanceTitle"_s, u"Be Thou My Vision"_s);
        QCOMPARE(third, u"Be Thou My Vision"_s);
        QCOMPARE(mara.text(u"songPreviewPerformanceSubtitle"_s, u"Key D"_s), u"Key D"_s);
        QCOMPARE(jonas.text(u"songPreviewPerformanceTitle"_s, third), third);
        QCOMPARE(jonas.text(u"songPreviewPerformanceSubtitle"_s, u"Key D"_s), u"Key D"_s);
        jonas.grab(u"e2e_live_follower_next_key.png"_s);

        // A pause covers the follower's song.
        QVERIFY(clickWhenIdle(mara, u"livePause"_s, {{u"acceptsInput"_s, true}}));
        QVERIFY(jonas.waitFor(u"liveSessionStateOverlay"_s));
        jonas.grab(u"e2e_live_paused.png"_s);

        // Ending closes the follower's viewer with the notice.
        QVERIFY(mara.click(u"livePausedStop"_s));
        QVERIFY(mara.click(u"dialogPrimaryButton"_s));
        QCOMPARE(jonas.text(u"toastMessage"_s, u"The live session has ended"_s),
                 u"The live session has ended"_s);
        QVERIFY(jonas.waitFor(u"setWorkspaceLive"_s));
        jonas.grab(u"e2e_live_ended.png"_s);
    }

    void aRunningSessionDrawsOnlyItsDot_data()
    {
        QTest::addColumn<bool>("softwareSceneGraph");
        QTest::newRow("software scene graph") << true;
        // On the virtual display OpenGL is Mesa's llvmpipe: the processor draws every frame of
        // the whole window, as on machines without a graphics processor.
        QTest::newRow("renderer Qt picks") << false;
    }

    // With the session running, the leader's viewer and the follower's home, set lists board,
    // set page and live viewer draw only their dot (where the processor draws every frame,
    // nothing); the home scrolled past it and the account, opened after the set lists, draw
    // nothing.
    void aRunningSessionDrawsOnlyItsDot()
    {
        QFETCH(bool, softwareSceneGraph);
        const QString prefix = softwareSceneGraph ? u"idle-"_s : u"idle-opengl-"_s;
        Program mara(m_e2e.filePath(prefix + u"mara/automation"_s));
        Program jonas(m_e2e.filePath(prefix + u"jonas/automation"_s));
        const Stops stops{mara, jonas};
        QVERIFY(startBoth(mara, jonas, prefix, softwareSceneGraph));
        // The walk's window.
        QVERIFY(mara.resize(1600, 1000));
        QVERIFY(jonas.resize(1600, 1000));
        QVERIFY(mara.settled());
        QVERIFY(mara.click(u"nextSetHeroSurface"_s));
        QVERIFY(mara.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(mara.settled());
        QVERIFY(mara.click(u"setWorkspaceLive"_s));
        QVERIFY(mara.click(u"liveStartSession"_s));
        QVERIFY(mara.waitFor(u"liveEndSession"_s));
        if (!softwareSceneGraph) {
            // The program says what draws it once its scene graph is up.
            for (Program *program : {&mara, &jonas}) {
                const QString log = program->errorOutput();
                QVERIFY2(log.contains(u"melodeck.rendering: Renderer: OpenGL, llvmpipe"_s) &&
                             log.contains(u"the processor draws every frame whole"_s),
                         qPrintable(log.right(2000)));
            }
        }

        // Measured while the follower stays put: the follower's moves change who is present.
        checkIdle(mara, u"leader's live viewer"_s, true, softwareSceneGraph);

        // The follower's home shows the running set with its dot, and draws nothing once it
        // is scrolled out of sight.
        QVERIFY(jonas.waitFor(u"liveDotCore"_s, u"tab0"_s));
        checkIdle(jonas, u"follower's home"_s, true, softwareSceneGraph, kReloadWindowMs);
        QVERIFY(jonas.resize(1600, 520));
        QVERIFY(jonas.send({{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"homeSongbookShelf"_s}})[u"ok"_s]
                    .toBool());
        checkIdle(jonas, u"home scrolled past its live set"_s, false, softwareSceneGraph);
        QVERIFY(jonas.resize(1600, 1000));
        QVERIFY(
            jonas.send({{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"nextSetHeroSurface"_s}})[u"ok"_s]
                .toBool());
        QVERIFY(jonas.click(u"topTabs-3"_s));
        QVERIFY(jonas.waitFor(u"liveDotCore"_s, u"tab2"_s));
        checkIdle(jonas, u"set lists board"_s, true, softwareSceneGraph);
        QVERIFY(jonas.click(u"topTabs-0"_s));
        QVERIFY(jonas.click(u"nextSetHeroSurface"_s));
        QVERIFY(jonas.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(jonas.waitFor(u"liveDotCore"_s, u"tab2"_s));
        checkIdle(jonas, u"live set's page"_s, true, softwareSceneGraph);
        QVERIFY(jonas.click(u"accountButton"_s));
        QVERIFY(jonas.waitFor(u"accountNav-profile"_s));
        checkIdle(jonas, u"account"_s, false, softwareSceneGraph, kReloadWindowMs);
        // The follower joins from the set's page and follows in the live viewer.
        QVERIFY(jonas.click(u"topTabs-3"_s));
        QVERIFY(jonas.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(jonas.click(u"setWorkspaceLive"_s));
        QVERIFY(jonas.waitFor(u"liveRequestLeadership"_s));
        checkIdle(jonas, u"follower's live viewer"_s, true, softwareSceneGraph);

        // The later cases start sessions of their own on the same set list.
        QVERIFY(clickWhenIdle(mara, u"liveEndSession"_s, {{u"enabledByRule"_s, true}}));
        QVERIFY(mara.click(u"dialogPrimaryButton"_s));
        QVERIFY(mara.waitFor(u"setWorkspaceLive"_s));
    }

    void theLeaderEndingReturnsToTheSet_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("endedNotice");
        // The live bar and the paused overlay ask first and tell that the session ended; the
        // exit dialog is its own question and closes the viewer without the notice.
        QTest::newRow("live bar") << u"bar"_s << true;
        QTest::newRow("paused overlay") << u"paused"_s << true;
        QTest::newRow("exit dialog") << u"exit"_s << false;
    }

    // Ending closes the leader's viewer onto the set's page as it was: no song opens beside
    // the set, and no viewer stays behind.
    void theLeaderEndingReturnsToTheSet()
    {
        QFETCH(QString, way);
        QFETCH(bool, endedNotice);
        const QString who = u"leader-"_s + way;
        QDir().mkpath(m_e2e.filePath(who));
        Program mara(m_e2e.filePath(who + u"/automation"_s));
        struct Stop
        {
            Program &program;
            ~Stop() { stopProcessTree(program); }
        } stop{mara};
        QVERIFY(startAs(mara, who));
        QVERIFY(signIn(mara, u"mara@melodeck.test"_s));
        // The home shows in stages and the set's page slides in: each is tapped once drawn.
        QVERIFY(mara.settled());
        QVERIFY(mara.click(u"nextSetHeroSurface"_s));
        QVERIFY(mara.waitFor(u"setWorkspaceLive"_s));
        QVERIFY(mara.settled());
        QVERIFY(mara.click(u"setWorkspaceLive"_s));
        QVERIFY(mara.click(u"liveStartSession"_s));
        QVERIFY(mara.waitFor(u"liveEndSession"_s));
        QVERIFY(mara.click(u"songPreviewPerformanceNext"_s));
        QCOMPARE(mara.text(u"songPreviewPerformanceTitle"_s, u"Abide with Me"_s),
                 u"Abide with Me"_s);

        if (way == u"bar"_s) {
            QVERIFY(clickWhenIdle(mara, u"liveEndSession"_s, {{u"enabledByRule"_s, true}}));
            QVERIFY(mara.click(u"dialogPrimaryButton"_s));
        } else if (way == u"paused"_s) {
            QVERIFY(clickWhenIdle(mara, u"livePause"_s, {{u"acceptsInput"_s, true}}));
            QVERIFY(mara.click(u"livePausedStop"_s));
            QVERIFY(mara.click(u"dialogPrimaryButton"_s));
        } else {
            QVERIFY(mara.click(u"songPreviewPerformanceClose"_s));
            QVERIFY(mara.click(u"liveExitEnd"_s));
        }
        QVERIFY(mara.waitFor(u"setWorkspaceLive"_s));
        mara.grab(u"e2e_live_leader_ended_"_s + way + u".png"_s);
        QCOMPARE(mara.names(u"songPreview"_s), QStringList());
        QCOMPARE(mara.names(u"set-workspace-pane-song"_s), QStringList());
        // The notice is up before the viewer goes, or never.
        const QString ended = u"The live session has ended"_s;
        if (endedNotice) {
            QCOMPARE(mara.text(u"toastMessage"_s, ended), ended);
        } else {
            const QJsonObject toast =
                mara.send({{u"op"_s, u"find"_s}, {u"name"_s, u"toastMessage"_s}});
            QVERIFY(!toast[u"usable"_s].toBool() || toast[u"text"_s].toString() != ended);
        }
    }
};

QTEST_GUILESS_MAIN(LiveEndToEndTest)
#include "live_e2e_test.moc"
