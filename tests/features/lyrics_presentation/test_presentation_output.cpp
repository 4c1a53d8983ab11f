/*
 * Covers the path from a snapshot to the separate output window: its JSON payload, the window
 * service that opens, places, updates and closes the window, the notices coming back, and the
 * choice of a display. Fake windows and displays stand behind the real service, and a test scripts
 * their answers. Service calls that wait run in the background while the test moves the clock and
 * then reads the outcome. The order matters: the work must have reached its wait before the clock
 * is advanced, or the limit under test has not started.
 */
#include "fake_displays.h"
#include "fake_multi_window.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_payload.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_output_preferences.h"
#include "models/api/record_format_error.h"
#include "presentation_fixtures.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Sets the song id and title, which the payload does not carry, next to fields it must keep, such
// as the note, the columns and the video command.
LyricsPresentationSlide lyricSlide(const QString &lyrics, qint64 id = 3)
{
    LyricsPresentationSlide::Fields f;
    f.setlistSongId = id;
    f.songId = 40;
    f.title = u"Amazing Grace"_s;
    f.lyrics = lyrics;
    f.note = u"Capo 2"_s;
    f.lyricColumns = QStringList{u"a"_s, u"b"_s};
    f.videoCommand = u"play"_s;
    f.videoCommandNonce = 4;
    return LyricsPresentationSlide(std::move(f));
}

// Without a slide the snapshot carries a style alone, which is enough for the window tests, since
// they depend on the aspect ratio.
LyricsPresentationOutputSnapshot snapshotOf(LyricsPresentationAspectRatio ratio,
                                            std::optional<LyricsPresentationSlide> slide = {})
{
    LyricsPresentationStyle::Fields style;
    style.aspectRatio = ratio;
    return {std::move(slide), LyricsPresentationStyle(std::move(style))};
}

DisplayInfo screen(const QString &id, QRect area, double scale = 1.0)
{
    return DisplayInfo{id, area, scale, false, id, area};
}

// A facility whose windows answer every call with true, and a service on it.
struct ServiceFixture
{
    // By default there are two displays: A at the origin, which holds the control window, and B to
    // its right with a scale of 1.5. The service is read last, once the fakes and the default
    // answer are in place.
    explicit ServiceFixture(QList<DisplayInfo> screens = {screen(u"A"_s, {0, 0, 1920, 1080}),
                                                          screen(u"B"_s, {1920, 0, 1280, 720},
                                                                 1.5)})
        : windows(std::make_shared<FakeMultiWindow>()),
          displays(std::make_shared<FakeDisplays>(std::move(screens))),
          registry(
              {multiWindowProvider.overrideWithValue(
                   std::static_pointer_cast<MultiWindow>(windows)),
               displaysProvider.overrideWithValue(std::static_pointer_cast<Displays>(displays)),
               presentationControlWindowBoundsProvider.overrideWithValue(
                   std::function<PresentationControlWindowBounds()>([] {
                       // A fixed rectangle inside A, which makes B the display left for output.
                       return PresentationControlWindowBounds{QRectF(100, 100, 800, 600), 1};
                   }))})
    {
        windows->answer = [](qint64, QString, QVariant) -> QCoro::Task<QVariant> {
            co_return true;
        };
        service = registry.container->read(lyricsPresentationOutputWindowServiceProvider);
    }

    // Starts the service's work and lets it run to its next wait.
    template <typename T> QCoro::Task<T> started(QCoro::Task<T> task)
    {
        registry.settle();
        return task;
    }
    // Delivers the notice by which a window reports that it can take calls, with the window as the
    // sender and its id as the argument.
    void ready(qint64 window)
    {
        await(windows->deliver(window, u"presentationOutputReady"_s, window));
    }
    // Display discovery leaves out the one holding the control window, so with the default screens
    // the first output display is B.
    PresentationOutputDisplay displayB() const
    {
        return registry.container->read(presentationOutputDisplayServiceProvider)
            ->discover(QRectF(100, 100, 800, 600), 1)
            .outputDisplays()
            .constFirst();
    }

    // Members are initialised in this order, and the registry's overrides use both fakes, so
    // windows and displays must stay above it.
    std::shared_ptr<FakeMultiWindow> windows;
    std::shared_ptr<FakeDisplays> displays;
    TestRegistry registry;
    std::shared_ptr<LyricsPresentationOutputWindowService> service;
};

// Runs a task in the background, keeping its outcome for the test to read.
template <typename T> struct Running
{
    // Stays empty if the task throws; the exception is then in failure.
    std::optional<T> value;
    std::exception_ptr failure;
    bool done = false;
    QCoro::Task<> task;
};

// The inner coroutine captures nothing. The result and the task are passed as parameters and so
// live in the coroutine's own frame, while the lambda is gone as soon as run() returns.
template <typename T> std::shared_ptr<Running<T>> run(QCoro::Task<T> task)
{
    auto running = std::make_shared<Running<T>>();
    auto body = [](std::shared_ptr<Running<T>> r, QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            r->value = co_await std::move(t);
        } catch (...) {
            // Kept rather than passed on, so a test can check that an operation failed after it
            // has moved the clock.
            r->failure = std::current_exception();
        }
        // Set last, so value or failure can be read once done is true.
        r->done = true;
    };
    running->task = body(running, std::move(task));
    return running;
}

// A window that never answers.
QCoro::Task<> never()
{
    // Nothing resumes this, so whoever awaits it waits until a time limit of its own steps in.
    co_await std::suspend_always{};
}

// Gives a task without a result a value, because Running holds a std::optional<T> and that cannot
// be made for void.
QCoro::Task<bool> finished(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

} // namespace

class PresentationOutputTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void payloadRoundTripKeepsEverySentField()
    {
        const LyricsPresentationOutputSnapshot snapshot =
            snapshotOf(LyricsPresentationAspectRatio::classic, lyricSlide(u"Line 1\nLine 2"_s));
        const auto payload = LyricsPresentationOutputPayload::fromSnapshot(snapshot);
        const QString text = payload.encode();
        const Json json = Json::parse(text.toStdString());
        // The counts fix the shape of the message: a field added to or dropped from the slide or
        // the style shows up here.
        QCOMPARE(json.size(), 2u);
        QCOMPARE(json.at("slide").size(), 25u);
        QCOMPARE(json.at("style").size(), 35u);
        QVERIFY(!json.at("style").contains("regenerate_background_on_song_change"));
        const auto decoded = LyricsPresentationOutputPayload::decode(text);
        QCOMPARE(decoded, payload);
        LyricsPresentationSlide::Fields expected = snapshot.slide->fields();
        // These two are not sent, so they come back as 0 and an empty title. Every other field
        // must match what went in.
        expected.songId = 0;
        expected.title = QString();
        QCOMPARE(decoded.presentationSlide()->fields(), expected);
        QCOMPARE(decoded.style(), snapshot.style);
    }

    void payloadReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("check");
        QTest::newRow("no slide is null")
            << uR"({"slide":null,"style":{}})"_s << false << u"no slide"_s;
        // A null among the columns becomes an empty string and keeps its place, so the number of
        // columns does not change. A number in the same place is an error, as the last row shows.
        QTest::newRow("null column reads empty")
            << uR"({"slide":{"lyrics":"x","lyric_columns":["a",null]},"style":{}})"_s << false
            << u"columns a,"_s;
        QTest::newRow("only lyrics")
            << uR"({"slide":{"lyrics":"x"},"style":{}})"_s << false << u"defaults"_s;
        // A whole-number field refuses 1.5 and does not round it.
        QTest::newRow("fractional index")
            << uR"({"slide":{"song_index":1.5},"style":{}})"_s << true << QString();
        // The slide may be null, but the style is required, even if it is an empty object.
        QTest::newRow("no style") << uR"({"slide":null})"_s << true << QString();
        QTest::newRow("empty object") << u"{}"_s << true << QString();
        QTest::newRow("slide not an object") << uR"({"slide":3,"style":{}})"_s << true << QString();
        QTest::newRow("not JSON") << u"{"_s << true << QString();
        QTest::newRow("column of a number")
            << uR"({"slide":{"lyric_columns":[1]},"style":{}})"_s << true << QString();
    }
    void payloadReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, fails);
        QFETCH(QString, check);
        // Rows that must fail end here; their check text is empty and is not used.
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                     LyricsPresentationOutputPayload::decode(text));
            return;
        }
        const auto payload = LyricsPresentationOutputPayload::decode(text);
        // The rows that read have an empty style object, which must give the default style.
        QCOMPARE(payload.style(), LyricsPresentationStyle());
        if (check == u"no slide"_s) {
            QVERIFY(!payload.slide());
            // A missing slide is written out as null and the key is not left off.
            QCOMPARE(dumped(payload.toJson().at("slide")), u"null"_s);
        } else if (check == u"columns a,"_s) {
            QCOMPARE(*payload.presentationSlide()->lyricColumns(), (QStringList{u"a"_s, u""_s}));
        } else {
            const auto slide = *payload.presentationSlide();
            QCOMPARE(slide.setlistSongId(), 0);
            QCOMPARE(slide.countdownLastSecondsThreshold(), 10);
            QVERIFY(!slide.note() && !slide.lyricColumns() && !slide.videoPath());
        }
    }

    void readyBeforeCreateReturnsCompletesTheStart()
    {
        ServiceFixture f;
        // The notice arrives inside the create call, before the service has the new id in hand. It
        // must still be matched to the window, or open() would wait for a second notice that never
        // comes.
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        QVERIFY(!opened->failure);
        QCOMPARE(f.service->currentWindowId(), 1);
        QCOMPARE(f.windows->titles.value(1), u"Melodeck Presentation"_s);
        // The height is fixed at 800 and the width follows the ratio: 800 * 16 / 9 is about 1422.
        QCOMPARE(f.windows->frames.constFirst(), QRectF(80, 80, 800 * 16.0 / 9, 800));
        QCOMPARE(f.windows->methodsCalled(), QStringList{u"updatePresentationOutput"_s});
        // The start argument is the snapshot's payload, in memory.
        QVERIFY(LyricsPresentationOutputPayload::decode(f.windows->createdArguments.constFirst())
                    .style() == snapshotOf(LyricsPresentationAspectRatio::wide).style);
    }

    // onCreate is not set, so the window stays silent. At 9,999 ms open() is still waiting; at
    // 10,000 it fails, and the window is closed and forgotten.
    void noReadyWithinTenSecondsDiscardsTheWindow()
    {
        ServiceFixture f;
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        f.registry.settle();
        f.registry.clock.advance(9999ms);
        f.registry.settle();
        QVERIFY(!opened->done);
        f.registry.clock.advance(1ms);
        QTRY_VERIFY(opened->done);
        QVERIFY(opened->failure);
        QCOMPARE(f.windows->closed, QList<qint64>{1});
        QVERIFY(!f.service->currentWindowId());
    }

    void openingWithATargetWhileFloatingReusesTheWindow()
    {
        ServiceFixture f;
        // Here and in the tests below the window reports ready at once, so opening does not run
        // into the ready limit.
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto first = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(first->done);
        // The new window gets the snapshot once more after 250 ms.
        f.windows->invocations.clear();
        f.registry.clock.advance(250ms);
        QTRY_COMPARE(f.windows->methodsCalled(), QStringList{u"updatePresentationOutput"_s});
        f.windows->invocations.clear();
        // A second window would now get no ready notice. The count of created arguments below
        // shows that none was made.
        f.windows->onCreate = {};
        const int framesBefore = f.windows->frames.size();
        auto placed =
            run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), f.displayB()));
        QTRY_VERIFY(placed->done);
        QVERIFY(!placed->failure);
        QCOMPARE(f.windows->createdArguments.size(), 1);
        // The window is placed first and then receives the snapshot.
        QCOMPARE(f.windows->methodsCalled(), (QStringList{u"configurePresentationOutputWindow"_s,
                                                          u"updatePresentationOutput"_s}));
        const QVariantMap display = f.windows->invocations.constFirst().argument.toMap();
        QCOMPARE(display.value(u"id"_s).toString(), u"B"_s);
        // B starts at 1920 and has a scale of 1.5, so its physical position is 1920 * 1.5 = 2880.
        QCOMPARE(display.value(u"x"_s).toDouble(), 2880.0);
        QCOMPARE(display.value(u"physicalCoordinates"_s).toBool(), true);
        // A placed window is never resized, not even for another aspect ratio.
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::classic)));
        QCOMPARE(f.windows->frames.size(), framesBefore);
        // The delayed resend belongs to new windows only.
        f.windows->invocations.clear();
        // Past the 250 ms after which a new window would get its snapshot again.
        f.registry.clock.advance(300ms);
        f.registry.settle();
        QVERIFY(f.windows->invocations.isEmpty());
    }

    // The catch-up resend never puts the opening snapshot back over a newer one.
    void anUpdateBeforeTheResendIsKept()
    {
        ServiceFixture f;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        // Sent while the resend is still due. With the list cleared below, a call recorded after
        // 300 ms could only be that resend.
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::classic)));
        f.windows->invocations.clear();
        f.registry.clock.advance(300ms);
        f.registry.settle();
        QVERIFY(f.windows->invocations.isEmpty());
    }

    // An update with the same ratio leaves the frame alone, so a window the user has moved or
    // resized is not pulled back. A new ratio sets it again: 800 * 4 / 3 is about 1067 wide.
    void floatingFrameFollowsTheAspectRatioOnce()
    {
        ServiceFixture f;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        const int frames = f.windows->frames.size();
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::wide)));
        QCOMPARE(f.windows->frames.size(), frames);
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::classic)));
        QCOMPARE(f.windows->frames.constLast(), QRectF(80, 80, 800 * 4.0 / 3, 800));
    }

    // Opening without a target while the window is placed on a display first asks that window to
    // reset. If no answer comes, the window is closed and open() fails; it does not go on with a
    // new window.
    void aResetUnansweredForFiveSecondsDiscardsAndOpenFails()
    {
        ServiceFixture f;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto placed =
            run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), f.displayB()));
        QTRY_VERIFY(placed->done);
        QVERIFY(!placed->failure);
        f.windows->answer = [](qint64, QString method, QVariant) -> QCoro::Task<QVariant> {
            // Other calls are still answered, so the reset alone holds things up.
            if (method == u"resetPresentationOutputWindow"_s)
                co_await never();
            co_return true;
        };
        auto floating = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        f.registry.settle();
        // One millisecond short of the limit; open() must still be waiting.
        f.registry.clock.advance(4999ms);
        f.registry.settle();
        QVERIFY(!floating->done);
        f.registry.clock.advance(1ms);
        QTRY_VERIFY(floating->done);
        QVERIFY(floating->failure);
        QCOMPARE(f.windows->closed, QList<qint64>{1});
        QVERIFY(!f.service->currentWindowId());
    }

    void closeUnansweredForTwoSecondsClosesThroughTheFacility()
    {
        ServiceFixture f;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        // The co_return is never reached, but the coroutine has to return a value on its way out.
        f.windows->answer = [](qint64, QString, QVariant) -> QCoro::Task<QVariant> {
            co_await never();
            co_return true;
        };
        auto closing = run(finished(f.service->close()));
        f.registry.settle();
        // The window is asked to close by itself first, so nothing is closed from outside before
        // the two seconds are over.
        QVERIFY(f.windows->closed.isEmpty());
        f.registry.clock.advance(2000ms);
        QTRY_VERIFY(closing->done);
        // A silent window is no error for the caller: close() finishes normally and the id is
        // forgotten.
        QVERIFY(!closing->failure);
        QCOMPARE(f.windows->closed, QList<qint64>{1});
        QVERIFY(!f.service->currentWindowId());
    }

    void noticesActOnTheSenderOnly()
    {
        ServiceFixture f;
        // An id other than the usual 1, so that a notice from 8 or one naming 8 is clearly a
        // different window.
        f.windows->nextId = 7;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        QList<int> steps;
        int closedCalls = 0;
        f.service->setOnNavigate([&](int step) { steps.append(step); });
        f.service->setOnOutputClosed([&] { ++closedCalls; });
        // Window 8 naming window 7 steers and closes nothing.
        const QVariantMap forged{{u"windowId"_s, 7}, {u"direction"_s, u"next"_s}};
        // The call is answered with true although it has no effect, so an answer alone does not
        // prove that a notice was acted on.
        QCOMPARE(await(f.windows->deliver(8, u"presentationOutputNavigate"_s, forged)), true);
        await(f.windows->deliver(8, u"presentationOutputClosed"_s, 7));
        await(f.windows->deliver(8, u"windowClosed"_s));
        QVERIFY(steps.isEmpty());
        QCOMPARE(f.service->currentWindowId(), 7);
        // The output itself naming another id is ignored too.
        await(f.windows->deliver(7, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 8}, {u"direction"_s, u"next"_s}}));
        QVERIFY(steps.isEmpty());
        await(f.windows->deliver(7, u"presentationOutputNavigate"_s, forged));
        await(f.windows->deliver(7, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 7}, {u"direction"_s, u"previous"_s}}));
        await(f.windows->deliver(7, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 7}, {u"direction"_s, u"sideways"_s}}));
        // "next" gives 1 and "previous" gives -1; a direction that is not known gives no step.
        QCOMPARE(steps, (QList<int>{1, -1}));
        // An unknown method is answered with an invalid value and raises no error.
        QVERIFY(!await(f.windows->deliver(7, u"somethingElse"_s)).isValid());
        // Sender and named id are both the output, so this one counts: the callback runs once and
        // the window is forgotten.
        await(f.windows->deliver(7, u"presentationOutputClosed"_s, 7));
        QCOMPARE(closedCalls, 1);
        QVERIFY(!f.service->currentWindowId());
    }

    // The output's video status reaches the control side from the output only, once per
    // change, and is forgotten with the window.
    void theOutputsVideoStatusReachesTheControlSide()
    {
        ServiceFixture f;
        f.windows->nextId = 7;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        QList<LyricsPresentationVideoPlaybackStatus> seen;
        f.service->setOnVideoPlaybackStatus(
            [&](const LyricsPresentationVideoPlaybackStatus &status) { seen.append(status); });
        const LyricsPresentationVideoPlaybackStatus playing(
            {.position = std::chrono::milliseconds(750),
             .duration = std::chrono::milliseconds(2000),
             .isPlaying = true,
             .volume = 0.25,
             .isMuted = true});
        // The id named in the notice is separate from the sender given to deliver(), so the two
        // can be made to disagree.
        const auto notice = [](qint64 named, const QString &status) {
            return QVariantMap{{u"windowId"_s, named}, {u"status"_s, status}};
        };
        // First the wrong sender with the right id, then the right sender with the wrong id; both
        // have to match.
        await(
            f.windows->deliver(8, u"presentationOutputVideoStatus"_s, notice(7, playing.encode())));
        await(
            f.windows->deliver(7, u"presentationOutputVideoStatus"_s, notice(8, playing.encode())));
        QVERIFY(seen.isEmpty());
        QCOMPARE(await(f.windows->deliver(7, u"presentationOutputVideoStatus"_s,
                                          notice(7, playing.encode()))),
                 true);
        // The same status a second time must not reach the callback again.
        await(
            f.windows->deliver(7, u"presentationOutputVideoStatus"_s, notice(7, playing.encode())));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.at(0).position(), std::chrono::milliseconds(750));
        QCOMPARE(seen.at(0).duration(), std::chrono::milliseconds(2000));
        QVERIFY(seen.at(0).isPlaying() && !seen.at(0).isCompleted() && seen.at(0).isMuted());
        QCOMPARE(seen.at(0).volume(), 0.25);
        // A text that does not read leaves the last status.
        await(f.windows->deliver(7, u"presentationOutputVideoStatus"_s, notice(7, u"[1]"_s)));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(f.service->videoPlaybackStatus(), playing);
        await(f.windows->deliver(7, u"presentationOutputClosed"_s, 7));
        QVERIFY(!f.service->videoPlaybackStatus());
    }

    void videoStatusReading_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<double>("volume");
        // An empty object is valid, since the fields have defaults.
        QTest::newRow("empty: stopped at 0, full volume") << u"{}"_s << qint64(0) << 1.0;
        QTest::newRow("volume above one") << uR"({"volume":3})"_s << qint64(0) << 1.0;
        // Values out of range are brought to the nearest limit and not refused: -40 becomes 0, and
        // the volume of 3 above becomes 1.
        QTest::newRow("negative position")
            << uR"({"position_ms":-40,"volume":0})"_s << qint64(0) << 0.0;
        // The fraction is cut off: rounding would give 1251.
        QTest::newRow("real position") << uR"({"position_ms":1250.7})"_s << qint64(1250) << 1.0;
    }
    void videoStatusReading()
    {
        QFETCH(QString, json);
        QFETCH(qint64, position);
        QFETCH(double, volume);
        const auto status = LyricsPresentationVideoPlaybackStatus::decode(json);
        QCOMPARE(status.position().count(), position);
        QCOMPARE(status.volume(), volume);
        // Holds for the corrected values too, since a status keeps what it was brought to and not
        // what was read.
        QCOMPARE(LyricsPresentationVideoPlaybackStatus::decode(status.encode()), status);
        QVERIFY_THROWS_EXCEPTION(RecordFormatError,
                                 LyricsPresentationVideoPlaybackStatus::decode(u"[]"_s));
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, LyricsPresentationVideoPlaybackStatus::decode(
                                                        uR"({"is_playing":"later"})"_s));
    }

    void anUpdateWhileDiscardingSendsNothing()
    {
        ServiceFixture f;
        f.windows->onCreate = [&](qint64 id) { f.ready(id); };
        auto opened = run(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {}));
        QTRY_VERIFY(opened->done);
        f.windows->answer = [](qint64, QString, QVariant) -> QCoro::Task<QVariant> {
            // The co_return below is never reached but makes the lambda a coroutine, so the error
            // comes out when the call is awaited and not when it is made.
            throw WindowMethodError("gone");
            co_return QVariant();
        };
        // The failed update makes the service discard the window. As the close fails as well, the
        // service stays in that state, which is what the following steps need.
        f.windows->failClose = true;
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::wide)));
        QVERIFY(f.service->isDiscarding());
        f.windows->invocations.clear();
        await(f.service->update(snapshotOf(LyricsPresentationAspectRatio::wide)));
        QVERIFY(f.windows->invocations.isEmpty());
        // The next open tries the close again and refuses while it still fails.
        QVERIFY_THROWS_EXCEPTION(
            std::runtime_error,
            await(f.service->open(snapshotOf(LyricsPresentationAspectRatio::wide), {})));
    }

    // A target that starts with "chosen " means the chooser must have been asked; a bare id means
    // the display was taken without asking.
    void targetChoice_data()
    {
        QTest::addColumn<QList<DisplayInfo>>("screens");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("notice");
        const DisplayInfo a = screen(u"A"_s, {0, 0, 1920, 1080});
        const DisplayInfo b = screen(u"B"_s, {1920, 0, 1280, 720}, 1.5);
        // Lies to the left of A, hence the negative position.
        const DisplayInfo c = screen(u"C"_s, {-1280, 0, 1280, 720});
        QTest::newRow("one display") << QList<DisplayInfo>{a} << QString() << QString()
                                     << u"presentation.no_external_display"_s;
        // The stored display is no longer there, but a single external one remains, so it is taken
        // without a question.
        QTest::newRow("stored gone, one left")
            << QList<DisplayInfo>{a, b} << u"gone"_s << u"B"_s << QString();
        QTest::newRow("stored present")
            << QList<DisplayInfo>{a, b, c} << u"C"_s << u"C"_s << QString();
        QTest::newRow("two, nothing stored: chooser")
            << QList<DisplayInfo>{a, b, c} << QString() << u"chosen C"_s << QString();
    }
    void targetChoice()
    {
        QFETCH(QList<DisplayInfo>, screens);
        QFETCH(QString, stored);
        QFETCH(QString, target);
        QFETCH(QString, notice);
        ServiceFixture f(screens);
        auto &preferences = f.registry.container->notifier(presentationOutputPreferencesProvider);
        QCOMPARE(preferences.state(), PresentationOutputPreferences{});
        preferences.setAutomatic(true);
        // An empty text stands for nothing stored, so the preference is left as it was.
        if (!stored.isEmpty())
            preferences.selectDisplay({stored, stored, {}, true});
        QList<QString> offered;
        // Notes which displays were offered and picks the last of them. With A holding the control
        // window the list is B and C, so the pick is C.
        PresentationOutputDisplayChooser chooser = [&](QList<PresentationOutputDisplay> list)
            -> QCoro::Task<std::optional<PresentationOutputDisplay>> {
            for (const auto &display : list)
                offered.append(display.id);
            co_return list.constLast();
        };
        auto displays = f.registry.container->read(presentationOutputDisplayServiceProvider);
        const auto choice = await(choosePresentationOutputTarget(
            preferences, [displays] { return displays->discover(QRectF(0, 0, 800, 600), 1); },
            chooser));
        QCOMPARE(choice.noticeKey.value_or(QString()), notice);
        // Drops the seven characters of "chosen " and leaves the id.
        const QString expected = target.startsWith(u"chosen "_s) ? target.mid(7) : target;
        QCOMPARE(choice.display ? choice.display->id : QString(), expected);
        // The chooser must have been asked in exactly the rows marked for it.
        QCOMPARE(offered.isEmpty(), !target.startsWith(u"chosen "_s));
        if (!expected.isEmpty()) {
            // The display in use becomes the stored one, also when it replaces one that is gone,
            // and it reaches the saved preferences too.
            QCOMPARE(preferences.state().displayId, expected);
            QCOMPARE(f.registry.preferences->getString(u"presentation_output_display_id"_s),
                     expected);
        }
    }
};

QTEST_GUILESS_MAIN(PresentationOutputTest)
#include "test_presentation_output.moc"
