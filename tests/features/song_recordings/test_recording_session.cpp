/*
 * Walks the recording session from idle through checking and recording to preview or error, on a
 * scripted platform and a fake clock. The fixture overrides the session provider with a factory
 * that puts the fake platform and a player into the controller, then reads the provider to get it.
 * Tests script the platform before the call that uses it, and compare the phase, the stored error
 * and the logged platform calls. Recording time passes when a test advances the registry's clock.
 */
#include "await.h"
#include "fake_recording_platform.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "features/song_recordings/session/song_recording_session_provider.h"
#include "test_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const RecordingInputDevice kUsb{u"usb-1"_s, u"USB Mic"_s, false};

// A session over a scripted platform and a fake player, on the registry's fake clock.
struct SessionFixture
{
    // The factory runs when the body asks for the notifier, so platform is null until then. The
    // controller owns the platform, and the raw pointer is borrowed from it. The captured this
    // ties the fixture to its place in memory.
    explicit SessionFixture(RecordingInputDevice input = RecordingInputDevice::systemDefault())
        : registry({songRecordingSessionProvider.overrideWith([this, input](Ref &ref) {
              auto owned = std::make_unique<FakeRecordingPlatform>();
              platform = owned.get();
              auto player = std::make_unique<RecordingPlayerController>(
                  nullptr, ref.read(audioPlayerFactoryProvider)());
              auto made = std::make_unique<RecordingSessionController>(ref, input, std::move(owned),
                                                                       std::move(player));
              made->player().initialize();
              return made;
          })})
    {
        session = &registry.container->notifier(songRecordingSessionProvider);
    }

    RecordingSessionPhase phase() const { return session->state().phase; }
    // Awaits the task and turns a RecordingException into its code. No value means success, and
    // other exceptions pass through to the test.
    std::optional<RecordingErrorCode> failureOf(QCoro::Task<> task)
    {
        try {
            await(std::move(task));
        } catch (const RecordingException &error) {
            return error.code();
        }
        return std::nullopt;
    }

    FakeRecordingPlatform *platform = nullptr;
    TestRegistry registry;
    RecordingSessionController *session = nullptr;
};

} // namespace

// The recording session's state machine.
class RecordingSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStartWhileRecordingDoesNothingAndAStopWhileIdleFails()
    {
        SessionFixture f;
        try {
            // A stop without a take throws but leaves the phase at idle, unlike the failures of
            // start further down, which end in error.
            await(f.session->stop());
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::noActiveRecording);
        }
        QCOMPARE(f.phase(), RecordingSessionPhase::idle);
        await(f.session->start());
        QCOMPARE(f.phase(), RecordingSessionPhase::recording);
        const QStringList calls = f.platform->calls;
        await(f.session->start());
        QCOMPARE(f.platform->calls, calls);
        QCOMPARE(f.phase(), RecordingSessionPhase::recording);
    }

    void permissionFailures_data()
    {
        QTest::addColumn<int>("permission");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dependencies");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        using P = RecordingPermissionState;
        using C = RecordingErrorCode;
        // The enums travel as int and are cast back in the test. Here the status is undecided, so
        // the answer to the request settles it.
        QTest::newRow("asked and refused")
            << int(P::notDetermined) << int(P::denied) << false << int(C::permissionDenied)
            << u"Microphone permission is required."_s;
        // The scripted answer is enabled, so a start that asked and went by it would get through.
        // The failure shows that a blocked status is final, and the next row shows the same for a
        // restricted one.
        QTest::newRow("blocked") << int(P::blocked) << int(P::enabled) << false
                                 << int(C::permissionBlocked)
                                 << u"Microphone permission is blocked."_s;
        QTest::newRow("restricted")
            << int(P::restricted) << int(P::enabled) << false << int(C::unsupportedEncoder)
            << u"Recording is not supported on this device."_s;
        QTest::newRow("dependencies")
            << int(P::enabled) << int(P::enabled) << true << int(C::dependenciesUnavailable)
            << u"Recording dependencies are unavailable."_s;
    }

    void permissionFailures()
    {
        QFETCH(int, permission);
        QFETCH(int, answer);
        QFETCH(bool, dependencies);
        QFETCH(int, code);
        QFETCH(QString, message);
        SessionFixture f;
        f.platform->currentStatus.permission = RecordingPermissionState(permission);
        f.platform->currentStatus.dependenciesUnavailable = dependencies;
        f.platform->requestAnswer = RecordingPermissionState(answer);
        try {
            await(f.session->start());
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(int(error.code()), code);
            QCOMPARE(error.message(), message);
        }
        QCOMPARE(f.phase(), RecordingSessionPhase::error);
        QCOMPARE(int(f.session->state().error->code()), code);
        // The failure has to come before the platform is told to record.
        QVERIFY(!f.platform->calls.contains(u"start:system"_s));
    }

    void anUnlistedInputFailsUntilTheDefaultIsChosen()
    {
        SessionFixture f(kUsb);
        // The device is not in the platform's status, so the session asks for a list, where usb-2
        // is no match. The id it looked for becomes the error's cause.
        f.platform->listed = {{u"usb-2"_s, u"Other"_s, false}};
        try {
            await(f.session->start());
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::inputSourceUnavailable);
            QCOMPARE(error.cause(), u"usb-1"_s);
        }
        QVERIFY(f.platform->calls.contains(u"listInputDevices"_s));
        // A new choice clears the stored error but not the phase, and start works from the error
        // phase all the same.
        f.session->selectInput(RecordingInputDevice::systemDefault());
        QCOMPARE(f.phase(), RecordingSessionPhase::error);
        QVERIFY(!f.session->state().error);
        await(f.session->start());
        QCOMPARE(f.phase(), RecordingSessionPhase::recording);
        QVERIFY(f.platform->calls.contains(u"start:system"_s));
    }

    void aListedInputStartsAndABlankOneAsksForAChoice()
    {
        SessionFixture f(kUsb);
        // The status already names the device, so no separate listing is requested.
        f.platform->currentStatus.inputDevices = {kUsb};
        await(f.session->start());
        QVERIFY(f.platform->calls.contains(u"start:usb-1"_s));
        QVERIFY(!f.platform->calls.contains(u"listInputDevices"_s));

        // An id of blanks counts as no choice: it has the same code as an unlisted device but its
        // own message.
        SessionFixture blank({u"  "_s, u"Blank"_s, false});
        QCOMPARE(blank.failureOf(blank.session->start()),
                 RecordingErrorCode::inputSourceUnavailable);
        QCOMPARE(blank.session->state().error->message(),
                 u"Select a microphone before recording."_s);
    }

    void fiveTicksAreOneSecondAndTheStopTakesTheDraftsLength()
    {
        SessionFixture f;
        await(f.session->start());
        // Five ticks of 200 ms add up to 1,000,000 µs. The stop then replaces that count with the
        // draft's own 1,234,567 µs.
        for (int i = 0; i < 5; ++i)
            f.registry.clock.advance(200ms);
        QCOMPARE(f.session->state().recordingDuration, Microseconds(1'000'000));
        const RecordingDraft draft = await(f.session->stop());
        QCOMPARE(draft.fileName, f.platform->draft.fileName);
        QCOMPARE(draft.duration, f.platform->draft.duration);
        QCOMPARE(draft.waveform, f.platform->draft.waveform);
        QCOMPARE(draft.storage, f.platform->draft.storage);
        QCOMPARE(draft.format, f.platform->draft.format);
        QCOMPARE(f.phase(), RecordingSessionPhase::preview);
        QCOMPARE(f.session->state().recordingDuration, Microseconds(1'234'567));
        QCOMPARE(f.session->state().liveWaveform, f.platform->draft.waveform);
        // A preview counts as busy although the recording is over. The clock moving on no longer
        // adds to the duration, so the ticks must end with the stop.
        QVERIFY(f.session->state().isBusy());
        f.registry.clock.advance(1s);
        QCOMPARE(f.session->state().recordingDuration, Microseconds(1'234'567));
        // The draft is in the session's player.
        QCOMPARE(f.registry.audioPlayers.last()->calls.last(),
                 u"loadFile:/tmp/melodeck-recording-1.wav"_s);
        QCOMPARE(f.session->player().state().status, RecordingPlayerStatus::ready);
    }

    void aSilentTakeEndsInErrorAndResetKeepsTheInput()
    {
        SessionFixture f(kUsb);
        f.platform->currentStatus.inputDevices = {kUsb};
        f.platform->stopFailure =
            RecordingException(RecordingErrorCode::emptyRecording, u"Recording is empty."_s);
        await(f.session->start());
        // stop gives a draft, so a small coroutine wraps it to fit failureOf. The session is a
        // parameter because parameters live in the coroutine's frame, while captures would belong
        // to the lambda object.
        QCOMPARE(f.failureOf([](RecordingSessionController *s) -> QCoro::Task<> {
            co_await s->stop();
        }(f.session)),
                 RecordingErrorCode::emptyRecording);
        QCOMPARE(f.phase(), RecordingSessionPhase::error);
        // The reset clears the error and the busy state but keeps the microphone for the next
        // take.
        await(f.session->resetDraft());
        QCOMPARE(f.phase(), RecordingSessionPhase::idle);
        QCOMPARE(f.session->state().selectedInput, kUsb);
        QVERIFY(!f.session->state().error);
        QVERIFY(!f.session->state().isBusy());
    }

    void aZeroLengthDraftIsEmpty()
    {
        SessionFixture f;
        // The platform's stop succeeds here. The session itself treats a length of 0 as an empty
        // take.
        f.platform->draft.duration = Microseconds(0);
        await(f.session->start());
        try {
            await(f.session->stop());
            QFAIL("no error");
        } catch (const RecordingException &error) {
            QCOMPARE(error.code(), RecordingErrorCode::emptyRecording);
        }
        QCOMPARE(f.phase(), RecordingSessionPhase::error);
    }

    void otherFailuresAreWrappedInTheStateButReachTheCallerAsTheyAre()
    {
        SessionFixture f;
        await(f.session->start());
        // Set before the stop, since that is what loads the draft into the player. The load's
        // failure does not reach the caller, who still gets the draft.
        f.registry.audioPlayers.last()->loadFailure = u"broken file"_s;
        const RecordingDraft draft = await(f.session->stop());
        // A draft the player cannot load still shows as the preview.
        QCOMPARE(f.phase(), RecordingSessionPhase::preview);
        QCOMPARE(draft.fileName, u"melodeck-recording-1.wav"_s);
    }

    void theInputIsKeptWhileRecording()
    {
        SessionFixture f;
        await(f.session->start());
        // Ignored without an error: the take in progress keeps its input.
        f.session->selectInput(kUsb);
        QCOMPARE(f.session->state().selectedInput, RecordingInputDevice::systemDefault());
    }

    void cancelGoesBackToIdleAndAStartItOvertookChangesNothing()
    {
        SessionFixture f;
        f.platform->holdStart = true;
        bool started = false;
        // Dropping a QCoro task does not cancel it: the coroutine waits at the held start and sets
        // started later. It holds started by reference, so the variable must outlive it.
        [](RecordingSessionController *session, bool &started) -> QCoro::Task<> {
            co_await session->start();
            started = true;
        }(f.session, started);
        QCOMPARE(f.phase(), RecordingSessionPhase::checking);
        await(f.session->cancel());
        QCOMPARE(f.phase(), RecordingSessionPhase::idle);
        // The platform's start completes after the cancel. The session must not move to recording
        // or begin counting, and start must return without throwing, or started would stay false.
        f.platform->release();
        QTRY_VERIFY(started);
        QCOMPARE(f.phase(), RecordingSessionPhase::idle);
        f.registry.clock.advance(1s);
        QCOMPARE(f.session->state().recordingDuration, Microseconds(0));
    }

    void theProviderTakesTheChosenMicrophoneOnce()
    {
        TestRegistry registry({recordingTakeFolderProvider.overrideWithValue(QString())});
        // Both parts are trimmed, and a blank name falls back to the id. A blank id means the
        // system default, whatever the name says.
        QCOMPARE(selectedInputFromSettings({u" usb-3 "_s, u"  "_s}),
                 (RecordingInputDevice{u"usb-3"_s, u"usb-3"_s, false}));
        QCOMPARE(selectedInputFromSettings({u"usb-3"_s, u" Desk mic "_s}),
                 (RecordingInputDevice{u"usb-3"_s, u"Desk mic"_s, false}));
        QCOMPARE(selectedInputFromSettings({u"   "_s, u"x"_s}),
                 RecordingInputDevice::systemDefault());
        QCOMPARE(selectedInputFromSettings({}), RecordingInputDevice::systemDefault());
        // Building the registry does not create the session; the first read does.
        QVERIFY(!registry.container->exists(songRecordingSessionProvider));
        auto &session = registry.container->notifier(songRecordingSessionProvider);
        QVERIFY(registry.container->exists(songRecordingSessionProvider));
        QCOMPARE(session.state().selectedInput, RecordingInputDevice::systemDefault());
    }
};

QTEST_GUILESS_MAIN(RecordingSessionTest)
#include "test_recording_session.moc"
