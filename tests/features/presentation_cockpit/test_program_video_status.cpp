/*
 * Feeds hand-made player statuses to PresentationInspectorState and checks what it stores on the
 * slide and what it shows. A status goes in through reportVideoStatus; the end of a playback comes
 * out as a "stop" command on the custom slide, and videoStatus holds the status on show. A report
 * made while the inspector announces a change waits in the container's scheduler, so the tests
 * flush that by hand and can put other events in between. VideoFixture wires this up and logs the
 * commands.
 */
#include "features/lyrics_presentation/lyrics_presentation_video_playback_status.h"
#include "features/presentation_cockpit/inspector/presentation_inspector_state.h"
#include "inspector_fixtures.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QVariant playerStatus(qint64 positionMs, bool playing, bool completed)
{
    return QVariant::fromValue(LyricsPresentationVideoPlaybackStatus({
        .position = std::chrono::milliseconds(positionMs),
        .duration = 2000ms,
        .isPlaying = playing,
        .isCompleted = completed,
    }));
}

// A 2 s clip as the only custom slide of set list 7, selected, with the preview's inspector on
// the registry's scheduler; every video command the presentation stores is kept in order.
struct VideoFixture
{
    VideoFixture()
    {
        selectInspectorSlide(f, u"video"_s);
        inspector = std::make_unique<PresentationInspectorState>();
        inspector->attach(*f.registry.container);
        inspector->setNotifier(&f.notifier());
        QObject::connect(&f.notifier(), &NotifierBase::stateChanged, &f.notifier(), [this] {
            const auto &slide = video();
            // The nonce counts stored commands, so it passes the log's size just when a new one
            // has come: the first "play" gives 1 > 0 and is logged, a later blank toggle leaves 1
            // > 1 and is not. A null command is logged as an empty string to keep the two counts
            // in step.
            if (slide.videoCommandNonce() > commands.size())
                commands.append(slide.videoCommand().value_or(QString()));
        });
    }

    // Looks up custom slide 0 by index and not by selection, so the stored flag can still be
    // checked after a song slide was selected or the inspector was destroyed.
    const LyricsPresentationCustomSlide &video() { return f.state().draftCustomSlides().at(0); }

    // Reports the status while the column publishes a change (a blank toggled), as the preview's
    // player does when it takes the new frame.
    void reportDuringFrame(const QVariant &status)
    {
        // The handler needs its own connection to undo it, and that exists only once connect has
        // returned, hence the shared holder. It disconnects before it reports, so a change raised
        // by the report cannot run it a second time.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(inspector.get(), &PresentationInspectorState::changed,
                                 inspector.get(), [this, once, status] {
                                     QObject::disconnect(*once);
                                     inspector->reportVideoStatus(status);
                                 });
        // The blank is just a trigger: it changes the state without storing a video command, so it
        // adds nothing to the log.
        f.notifier().toggleBlank();
    }

    void frame() { f.registry.container->scheduler().flush(); }

    PresentationFixture f;
    // Declared after f and so destroyed before it: the inspector is attached to f's container and
    // notifier and must go first.
    std::unique_ptr<PresentationInspectorState> inspector;
    QStringList commands;
};

} // namespace

class ProgramVideoStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Steps: "play" and "stop" are the operator's buttons; "playing" and "ended" the player's
    // reports ("ended in frame" while a frame is built); "song" and "video" move the selection;
    // "gone" closes the column; "frame" runs what waits for the end of the frame.
    void aFinishedVideoIsStoppedOncePerPlayback_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("commands");
        // The flag stored on the slide at the end, not what the player last said. In "a song slide
        // selected" it stays true although the player has finished, because no stop was stored.
        QTest::addColumn<bool>("playing");

        const QString play = u"play"_s, stop = u"stop"_s;
        QTest::newRow("ended") << QStringList{play, u"playing"_s, u"ended"_s}
                               << QStringList{play, stop} << false;
        // Pressed again while the player still reports the end: nothing until it plays.
        QTest::newRow("second completed status")
            << QStringList{play, u"playing"_s, u"ended"_s, play, u"ended"_s}
            << QStringList{play, stop, play} << true;
        // Same presses as the row above, but the player reports that it plays before the second
        // end. That makes it a new playback, which earns its own stop.
        QTest::newRow("new playback")
            << QStringList{play, u"playing"_s, u"ended"_s, play, u"playing"_s, u"ended"_s}
            << QStringList{play, stop, play, stop} << false;
        // Leaving the video and coming back also starts afresh: the end is answered with a second
        // stop although no "playing" report came in between.
        QTest::newRow("another selection, then the video again")
            << QStringList{play, u"playing"_s, u"ended"_s, play, u"song"_s, u"video"_s, u"ended"_s}
            << QStringList{play, stop, play, stop} << false;
        // The slide was never started, so its stored flag is false and an end has nothing to stop.
        QTest::newRow("not marked playing") << QStringList{u"ended"_s} << QStringList{} << false;
        QTest::newRow("a song slide selected")
            << QStringList{play, u"song"_s, u"ended"_s} << QStringList{play} << true;
        QTest::newRow("ended in frame")
            << QStringList{play, u"playing"_s, u"ended in frame"_s, u"frame"_s}
            << QStringList{play, stop} << false;
        // Two reports of one end, the first held back and the second made outside the change, must
        // still add up to a single stop.
        QTest::newRow("ended in frame, then again before it ends")
            << QStringList{play, u"playing"_s, u"ended in frame"_s, u"ended"_s, u"frame"_s}
            << QStringList{play, stop} << false;
        // From here on the conditions have to hold when the held stop is sent, not just when the
        // end was reported. Here the video is no longer selected at the flush, so the log keeps
        // its one "play".
        QTest::newRow("selection moved away before the send")
            << QStringList{play, u"playing"_s, u"ended in frame"_s, u"song"_s, u"frame"_s}
            << QStringList{play} << true;
        // The one stop in the log is the operator's; by the flush the slide is no longer marked
        // playing and the held one is dropped.
        QTest::newRow("stopped by the operator before the send")
            << QStringList{play, u"playing"_s, u"ended in frame"_s, stop, u"frame"_s}
            << QStringList{play, stop} << false;
        // The inspector is destroyed with a stop still waiting, so the flush must neither send it
        // nor touch the dead object.
        QTest::newRow("column closed before the send")
            << QStringList{play, u"playing"_s, u"ended in frame"_s, u"gone"_s, u"frame"_s}
            << QStringList{play} << true;
    }
    void aFinishedVideoIsStoppedOncePerPlayback()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, commands);
        QFETCH(bool, playing);
        VideoFixture v;
        // Moves on by 250 ms with each "playing" step, so that a second one (500 after 250)
        // differs from the first; an equal status would count as no news.
        int position = 0;
        // After "gone" the inspector pointer is null, so a row may go on only with steps that use
        // the fixture itself, such as "frame" or "song".
        for (const QString &step : std::as_const(steps)) {
            if (step == u"play"_s)
                v.inspector->toggleVideoPlay();
            else if (step == u"stop"_s)
                v.inspector->stopVideo();
            else if (step == u"playing"_s)
                v.inspector->reportVideoStatus(playerStatus(position += 250, true, false));
            else if (step == u"ended"_s)
                v.inspector->reportVideoStatus(playerStatus(2000, false, true));
            else if (step == u"ended in frame"_s)
                v.reportDuringFrame(playerStatus(2000, false, true));
            else if (step == u"song"_s)
                v.f.notifier().showSlide(0);
            else if (step == u"video"_s)
                v.f.notifier().showCustomSlide(0);
            else if (step == u"gone"_s)
                v.inspector.reset();
            else if (step == u"frame"_s)
                v.frame();
            else
                QFAIL(qPrintable(step));
        }
        // Comparing the whole list catches a doubled stop as well as a missing one.
        QCOMPARE(v.commands, commands);
        QCOMPARE(v.video().isVideoPlaying(), playing);
    }

    // What the transport shows follows the player, a status that came during a frame once the
    // frame is over, the last of several.
    void aStatusDuringAFrameIsShownAfterIt()
    {
        VideoFixture v;
        QSignalSpy shown(v.inspector.get(), &PresentationInspectorState::videoStatusChanged);
        v.inspector->reportVideoStatus(playerStatus(250, true, false));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(v.inspector->videoStatus().toMap().value(u"position"_s).toDouble(), 250.0);
        // An equal status is swallowed: the signal count stays at 1.
        v.inspector->reportVideoStatus(playerStatus(250, true, false));
        QCOMPARE(shown.size(), 1);

        // Both reports fall into one announced change. Until the flush the transport stays at 250
        // with one signal; afterwards it jumps to 750 with a second signal, and 500 is never
        // shown.
        auto reportTwice = std::make_shared<QMetaObject::Connection>();
        *reportTwice = connect(v.inspector.get(), &PresentationInspectorState::changed, this,
                               [&v, reportTwice] {
                                   disconnect(*reportTwice);
                                   v.inspector->reportVideoStatus(playerStatus(500, true, false));
                                   v.inspector->reportVideoStatus(playerStatus(750, true, false));
                               });
        v.f.notifier().toggleBlank();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(v.inspector->videoStatus().toMap().value(u"position"_s).toDouble(), 250.0);
        v.frame();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(v.inspector->videoStatus().toMap().value(u"position"_s).toDouble(), 750.0);
    }

    // Another video (or none) forgets the status, one still waiting for its frame too.
    void anotherVideoForgetsTheStatus()
    {
        VideoFixture v;
        v.inspector->reportVideoStatus(playerStatus(250, true, false));
        // Now 250 is on show and 500 is waiting, so the change of video has two statuses to
        // forget.
        v.reportDuringFrame(playerStatus(500, true, false));
        v.f.notifier().addVideoCustomSlide(u"intro.mp4"_s, u"video/mp4"_s, u"/tmp/intro.mp4"_s);
        v.f.notifier().showCustomSlide(1);
        QVERIFY(!v.inspector->videoStatus().isValid());
        // Had the waiting 500 survived the change of video, this flush would show it on the new
        // one.
        v.frame();
        QVERIFY(!v.inspector->videoStatus().isValid());
        // Forgetting does not block the new video: its own first report is shown at once.
        v.inspector->reportVideoStatus(playerStatus(100, false, false));
        QCOMPARE(v.inspector->videoStatus().toMap().value(u"position"_s).toDouble(), 100.0);
        v.f.notifier().showSlide(0);
        QVERIFY(!v.inspector->videoStatus().isValid());
    }
};

QTEST_GUILESS_MAIN(ProgramVideoStatusTest)
#include "test_program_video_status.moc"
