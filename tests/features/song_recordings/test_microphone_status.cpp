/*
 * Checks the microphone status provider, the permission request and the settings helpers against
 * scripted recorders and a fake clock. A test builds a StatusFixture with a starting choice, sets
 * the registry's prepare hook to script the recorders, and then calls status(). The hook has to be
 * set before the provider is read, because reading it starts the check. The choice comes from an
 * overridden provider, so a test can change it midway and watch the status follow.
 */
#include "await.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "test_registry.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// A microphone choice the test sets.
class ChosenMicrophone final : public MicrophoneChoiceNotifier
{
    Q_OBJECT
public:
    ChosenMicrophone(Ref &ref, MicrophoneChoice choice)
        : MicrophoneChoiceNotifier(ref, std::move(choice))
    {
    }
    // Lets a test change the choice after construction, through the notifier it reads from the
    // container.
    void choose(MicrophoneChoice choice) { follow(std::move(choice)); }
};

struct StatusFixture
{
    // The lambda copies the choice because the override builds the notifier later, when this
    // argument may be gone.
    explicit StatusFixture(MicrophoneChoice choice = {})
        : registry({microphoneChoiceProvider.overrideWith([choice](Ref &ref) {
              // The conversion to the base pointer is spelled out because the lambda's return type
              // is deduced from this expression.
              return std::unique_ptr<MicrophoneChoiceNotifier>(
                  std::make_unique<ChosenMicrophone>(ref, choice));
          })})
    {
    }

    // Waits for the status, moving the fake clock when the recorder does not answer.
    MicrophonePermissionStatus status(Milliseconds wait = 0ms)
    {
        // The order matters: reading the notifier and settling brings the check to its pending
        // wait, so the advance below acts on a timer that already exists.
        auto &holder = registry.container->notifier(microphonePermissionStatusProvider);
        registry.settle();
        if (wait > 0ms)
            registry.clock.advance(wait);
        return await(holder.future());
    }

    TestRegistry registry;
};

} // namespace

// The microphone's status and the permission request.
class MicrophoneStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the limit from both sides: still loading at 2999 ms, restricted at 3000 ms.
    void aCheckSilentForThreeSecondsIsRestricted()
    {
        StatusFixture f;
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.permissionReply = FakeMicrophoneRecorder::Reply::never;
        };
        // The check has to be under way before time moves, or the 2999 ms would not count towards
        // its limit.
        auto &holder = f.registry.container->notifier(microphonePermissionStatusProvider);
        f.registry.clock.advance(2999ms);
        f.registry.settle();
        QVERIFY(holder.state().isLoading());
        // 2999 + 1 = 3000 ms. status() joins the check already pending; a new one would need the
        // full three seconds again.
        const MicrophonePermissionStatus status = f.status(1ms);
        QCOMPARE(status.state, MicrophonePermissionState::restricted);
        QVERIFY(status.inputDevices.isEmpty());
        // The flag tells this empty list apart from a listing that worked and found no device.
        QVERIFY(status.inputDevicesFailed);
        QVERIFY(!status.linuxDependenciesMissing);
    }

    void aFailingCheckIsRestrictedAndNoPermissionIsNotDetermined()
    {
        StatusFixture f;
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.permissionReply = FakeMicrophoneRecorder::Reply::fail;
        };
        QCOMPARE(f.status().state, MicrophonePermissionState::restricted);

        // A fresh fixture, because the first one has already computed its status with a failing
        // recorder.
        StatusFixture refused;
        refused.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.permission = false;
        };
        const MicrophonePermissionStatus status = refused.status();
        QCOMPARE(status.state, MicrophonePermissionState::notDetermined);
        // A refusal is an answer and not an error, so the failure flag stays clear.
        QVERIFY(!status.inputDevicesFailed);
    }

    void aListingThatTimesOutLeavesTheChoiceUnavailable()
    {
        StatusFixture f({u"usb-1"_s, u"USB Mic"_s});
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.devicesReply = FakeMicrophoneRecorder::Reply::never;
        };
        const MicrophonePermissionStatus status = f.status(3s);
        // Permission was answered, so the state stays enabled although the listing ran out of
        // time.
        QCOMPARE(status.state, MicrophonePermissionState::enabled);
        QVERIFY(status.inputDevices.isEmpty());
        QVERIFY(status.inputDevicesFailed);
        QVERIFY(!status.selectedDeviceIsAvailable());
    }

    // The choice column holds a device id and then a label. An empty list means nothing was
    // chosen, and isKey tells a translation key from text that is shown as it is.
    void labels_data()
    {
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isKey");
        QTest::newRow("no choice") << QStringList{} << true
                                   << u"permission_preferences.microphone_source_default"_s << true;
        QTest::newRow("listed") << QStringList{u"usb-1"_s, u"USB Mic"_s} << true << u"USB Mic"_s
                                << false;
        // usb-9 is not among the devices labels() offers, so it is unavailable, but its saved
        // label is still shown.
        QTest::newRow("unplugged")
            << QStringList{u"usb-9"_s, u"Old Mic"_s} << false << u"Old Mic"_s << false;
        QTest::newRow("no label") << QStringList{u"usb-9"_s} << false
                                  << u"permission_preferences.microphone_source_missing"_s << true;
    }

    void labels()
    {
        QFETCH(QStringList, choice);
        QFETCH(bool, available);
        QFETCH(QString, label);
        QFETCH(bool, isKey);
        MicrophoneChoice chosen;
        // A single string sets the id and leaves the label unset, as the "no label" row needs.
        if (!choice.isEmpty())
            chosen.selectedMicrophoneInputDeviceId = choice.at(0);
        if (choice.size() > 1)
            chosen.selectedMicrophoneInputDeviceLabel = choice.at(1);
        StatusFixture f(chosen);
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.devices = {{u"usb-1"_s, u"USB Mic"_s}, {u"usb-2"_s, u"Desk"_s}};
        };
        const MicrophonePermissionStatus status = f.status();
        QCOMPARE(status.inputDevices.size(), 2);
        QCOMPARE(status.selectedDeviceIsAvailable(), available);
        QCOMPARE(status.effectiveSelectedDeviceLabel(), label);
        QCOMPARE(status.effectiveSelectedDeviceLabelIsTranslationKey(), isKey);
    }

    void aNewChoiceComputesTheStatusAgainWithAFreshRecorder()
    {
        StatusFixture f;
        QVERIFY(!f.status().selectedDeviceId);
        // The unchecked cast holds because StatusFixture overrides this provider to build a
        // ChosenMicrophone.
        auto &choice = static_cast<ChosenMicrophone &>(
            f.registry.container->notifier(microphoneChoiceProvider));
        choice.choose({u"usb-2"_s, u"Desk"_s});
        f.registry.settle();
        QCOMPARE(f.status().selectedDeviceId, u"usb-2"_s);
        // One recorder for each computation: the first status made one and the new choice made the
        // second. Calling status() again adds none while nothing has changed.
        QCOMPARE(f.registry.microphoneRecorders.recorders().size(), 2);
        // Each recorder is released before its status is produced.
        QVERIFY(!f.registry.microphoneRecorders.recorders().first());
    }

    void aRequestRecomputesTheStatusEvenWhenItsCheckFails()
    {
        StatusFixture f;
        QCOMPARE(f.status().state, MicrophonePermissionState::enabled);
        // Counted before the request, so that the check at the end measures just what the request
        // and the refresh add.
        const int made = f.registry.microphoneRecorders.recorders().size();
        // The first status is already computed, so this script reaches later recorders. It fails
        // the request alone; the permission check still answers.
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.requestReply = FakeMicrophoneRecorder::Reply::fail;
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 await(requestMicrophonePermission(*f.registry.container)));
        QCOMPARE(f.registry.microphonePermission->requests, 1);
        f.status();
        // One recorder served the request and one the recomputed status. Had the failure skipped
        // the refresh, status() would have returned the old result and the count would be made +
        // 1.
        QCOMPARE(f.registry.microphoneRecorders.recorders().size(), made + 2);
    }

    void aRequestThatIsNotAnsweredTimesOutAfterEightSeconds()
    {
        StatusFixture f;
        f.registry.microphoneRecorders.prepare = [](FakeMicrophoneRecorder &recorder) {
            recorder.requestReply = FakeMicrophoneRecorder::Reply::never;
        };
        std::exception_ptr failure;
        bool done = false;
        // Runs beside the test, since awaiting here would block before the clock could be
        // advanced. The state is passed as parameters because they live in the coroutine's frame,
        // while captures would go with the temporary lambda at the end of this statement.
        [](ProviderContainer &container, std::exception_ptr &failure, bool &done) -> QCoro::Task<> {
            try {
                co_await requestMicrophonePermission(container);
            } catch (...) {
                // No one awaits this task, so an exception leaving it would go unseen. It is kept
                // here and rethrown by the last check.
                failure = std::current_exception();
            }
            done = true;
        }(*f.registry.container, failure, done);
        f.registry.clock.advance(7999ms);
        QVERIFY(!done);
        f.registry.clock.advance(1ms);
        // 7999 + 1 = 8000 ms. The coroutine may need a few turns of the event loop to resume, so
        // this polls.
        QTRY_VERIFY(done);
        QVERIFY_THROWS_EXCEPTION(MicrophoneCheckTimeout, std::rethrow_exception(failure));
    }

    void aGrantedRequestAnswersTrue()
    {
        StatusFixture f;
        QVERIFY(await(requestMicrophonePermission(*f.registry.container)));
        QVERIFY(!await(openSystemMicrophoneSettings(*f.registry.container)));
        // The same call answers false before this switch and true after it, so the answer comes
        // from the port.
        f.registry.microphonePermission->opensSettings = true;
        QVERIFY(await(openSystemMicrophoneSettings(*f.registry.container)));
        QVERIFY(!await(installLinuxRecordingDependencies()));
        QCOMPARE(await(refreshMicrophonePermissionStatus(*f.registry.container)).state,
                 MicrophonePermissionState::enabled);
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(MicrophoneStatusTest)
#include "test_microphone_status.moc"
