/*
 * Drives the recording player with a fake audio player that logs its calls as strings and can
 * hold, fail or size a load. Tests script the fake through the fixture's raw pointer, await a
 * controller call, then compare the controller's state with the logged calls. Progress and the end
 * of a take come from report() and complete(), so no test waits on real playback. The controller
 * prepares a fake audio session through the callback it is built with.
 */
#include "await.h"
#include "fake_audio_player.h"
#include "fake_audio_session.h"
#include "features/song_recordings/session/playback_audio_session.h"
#include "features/song_recordings/session/recording_player_controller.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

RecordingResponse savedRecording(qint64 id, std::optional<qint64> seconds = 12)
{
    return RecordingResponse({id, u"Take"_s, u"https://files.test/take-%1.wav"_s.arg(id), seconds});
}

RecordingDraft draftOf(Microseconds duration)
{
    RecordingDraft draft;
    draft.storage.path = u"/tmp/take.wav"_s;
    draft.fileName = u"take.wav"_s;
    draft.duration = duration;
    return draft;
}

// Stands for a recording without a local copy, which sends the player to the recording's address.
// Each play gets a fresh task, as the controller takes it over.
QCoro::Task<std::optional<QString>> noLocalFile()
{
    co_return std::nullopt;
}

// A player over a fake audio player, preparing a fake session before loads and plays.
struct PlayerFixture
{
    // The raw pointer is taken before the move and stays valid as long as the controller keeps the
    // player. The callback captures this, so a fixture must stay where it was built.
    PlayerFixture()
    {
        auto owned = std::make_unique<FakeAudioPlayer>();
        audio = owned.get();
        player = std::make_unique<RecordingPlayerController>(
            [this] { return ensurePlaybackAudioSession(session); }, std::move(owned));
        player->initialize();
    }

    RecordingPlayerStatus status() const { return player->state().status; }

    std::shared_ptr<FakeAudioSession> session = std::make_shared<FakeAudioSession>();
    FakeAudioPlayer *audio = nullptr;
    std::unique_ptr<RecordingPlayerController> player;
};

} // namespace

// The recording player over a scripted audio player.
class RecordingPlayerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDraftLoadsAfterTheMusicSessionIsSetUp()
    {
        PlayerFixture f;
        f.audio->loadDuration = 2500ms;
        await(f.player->setDraft(draftOf(Microseconds(2'400'000))));
        QCOMPARE(f.status(), RecordingPlayerStatus::ready);
        QCOMPARE(f.player->state().sourceType, RecordingPlayerSourceType::draft);
        // The 2.5 s reported by the load replace the 2.4 s the draft came with.
        QCOMPARE(f.player->state().duration, Microseconds(2'500'000));
        QCOMPARE(f.session->configurations,
                 QList<AudioSessionConfiguration>{AudioSessionConfiguration::musicPlayback()});
        QCOMPARE(f.session->activations, 1);
        // The stop comes before the load, and setDraft does not start playback.
        QCOMPARE(f.audio->calls, (QStringList{u"stop"_s, u"loadFile:/tmp/take.wav"_s}));
    }

    void aLoadThatFailsIsAnErrorThatKeepsItsSource_data()
    {
        QTest::addColumn<RecordingPlayerSourceType>("source");
        QTest::newRow("a draft") << RecordingPlayerSourceType::draft;
        QTest::newRow("a saved recording") << RecordingPlayerSourceType::savedRecording;
    }

    void aLoadThatFailsIsAnErrorThatKeepsItsSource()
    {
        QFETCH(RecordingPlayerSourceType, source);
        PlayerFixture f;
        f.audio->loadFailure = u"unreadable"_s;
        if (source == RecordingPlayerSourceType::draft) {
            // The failure goes two ways: the caller gets the exception, and the state keeps the
            // text together with the source. The duration ends at 0, even for the recording that
            // declares 12 s.
            QVERIFY_THROWS_EXCEPTION(AudioPlayerError,
                                     await(f.player->setDraft(draftOf(Microseconds(1000)))));
            QCOMPARE(f.player->state().draft->fileName, u"take.wav"_s);
        } else {
            QVERIFY_THROWS_EXCEPTION(AudioPlayerError, await(f.player->playSavedRecording(
                                                           savedRecording(7), noLocalFile())));
            QCOMPARE(f.player->state().recording->id(), 7);
        }
        QCOMPARE(f.status(), RecordingPlayerStatus::error);
        QCOMPARE(f.player->state().sourceType, source);
        QCOMPARE(f.player->state().error, u"unreadable"_s);
        QCOMPARE(f.player->state().duration, Microseconds(0));
        QVERIFY(!f.audio->calls.contains(u"play"_s));
    }

    void aSecondLoadOfTheSameRecordingDoesNothingAndCloseAbandonsIt()
    {
        PlayerFixture f;
        f.audio->holdLoads = true;
        // The task runs up to the held load before the call returns, so loading shows with nothing
        // awaited. Until the load is done, the length is the recording's own 12 s.
        auto first = f.player->playSavedRecording(savedRecording(7), noLocalFile());
        QCOMPARE(f.status(), RecordingPlayerStatus::loading);
        QCOMPARE(f.player->state().duration, Microseconds(12'000'000));
        auto second = f.player->playSavedRecording(savedRecording(7), noLocalFile());
        QCOMPARE(f.audio->loadCount(), 1);
        await(std::move(second));
        await(f.player->close());
        QCOMPARE(f.status(), RecordingPlayerStatus::idle);
        // The load is released after close and must find itself abandoned: the first task ends
        // without an error and without a play. Awaiting it before the release would not return.
        f.audio->releaseLoads();
        await(std::move(first));
        QCOMPARE(f.status(), RecordingPlayerStatus::idle);
        QVERIFY(!f.audio->calls.contains(u"play"_s));
    }

    void aSavedRecordingPlaysItsLocalCopyWhenThereIsOne()
    {
        PlayerFixture f;
        auto local = []() -> QCoro::Task<std::optional<QString>> {
            co_return u"/tmp/melodeck-recording-7.wav"_s;
        };
        await(f.player->playSavedRecording(savedRecording(7), local()));
        QVERIFY(f.audio->calls.contains(u"loadFile:/tmp/melodeck-recording-7.wav"_s));
        QCOMPARE(f.status(), RecordingPlayerStatus::playing);
        await(f.player->playSavedRecording(savedRecording(8), noLocalFile()));
        QVERIFY(f.audio->calls.contains(u"loadUrl:https://files.test/take-8.wav"_s));
        // No address: nothing to play.
        const qsizetype calls = f.audio->calls.size();
        // The number of calls stays the same, so not even the stop that precedes a load is made.
        await(
            f.player->playSavedRecording(RecordingResponse({9, u"x"_s, {}, {}}), noLocalFile()));
        QCOMPARE(f.audio->calls.size(), calls);
    }

    void seekFractionRoundsTheWholeMilliseconds()
    {
        PlayerFixture f;
        f.audio->loadDuration = 10'001ms;
        await(f.player->setDraft(draftOf(Microseconds(10'001'000))));
        // 0.5 × 10001 ms is 5000.5, rounded up to 5001. The fraction 3 further down is clamped to
        // 1, the full length.
        await(f.player->seekFraction(0.5));
        QCOMPARE(f.player->state().position, Microseconds(5'001'000));
        QCOMPARE(f.audio->calls.last(), u"seek:5001"_s);
        await(f.player->seekFraction(3));
        QCOMPARE(f.audio->calls.last(), u"seek:10001"_s);

        PlayerFixture empty;
        // Neither the load nor the draft gives a length, so a fraction has nothing to scale and no
        // seek is made.
        empty.audio->loadDuration = std::nullopt;
        await(empty.player->setDraft(draftOf(Microseconds(0))));
        await(empty.player->seekFraction(0.5));
        QVERIFY(!empty.audio->calls.last().startsWith(u"seek"_s));
    }

    void aScrubWhilePlayingPausesAndResumes()
    {
        PlayerFixture f;
        f.audio->loadDuration = 4000ms;
        await(f.player->setDraft(draftOf(Microseconds(4'000'000))));
        await(f.player->play());
        QCOMPARE(f.status(), RecordingPlayerStatus::playing);
        // Playback pauses for the scrub, and the controller remembers to resume. Moves change the
        // shown position, 0.5 × 4000 ms, without a seek. endScrub makes the single seek to 3000 ms
        // and plays again, after which reports count once more.
        await(f.player->beginScrub(0.25));
        QCOMPARE(f.status(), RecordingPlayerStatus::ready);
        f.player->updateScrubFraction(0.5);
        QCOMPARE(f.player->state().position, Microseconds(2'000'000));
        QCOMPARE(f.audio->calls.filter(u"seek"_s).size(), 0);
        // The player's own reports do not move a held scrub.
        f.audio->report(100ms);
        QCOMPARE(f.player->state().position, Microseconds(2'000'000));
        await(f.player->endScrub(0.75));
        QCOMPARE(f.audio->calls.filter(u"seek"_s), QStringList{u"seek:3000"_s});
        QCOMPARE(f.status(), RecordingPlayerStatus::playing);
        f.audio->report(3100ms);
        QCOMPARE(f.player->state().position, Microseconds(3'100'000));
    }

    void aScrubWhilePausedStaysPaused()
    {
        PlayerFixture f;
        f.audio->loadDuration = 4000ms;
        await(f.player->setDraft(draftOf(Microseconds(4'000'000))));
        await(f.player->beginScrub(0.1));
        // Nothing was playing before the scrub, so it ends at ready, at 0.2 × 4000 = 800 ms.
        await(f.player->endScrub(0.2));
        QCOMPARE(f.status(), RecordingPlayerStatus::ready);
        QVERIFY(!f.audio->calls.contains(u"play"_s));
        QCOMPARE(f.player->state().position, Microseconds(800'000));
    }

    void theEndGoesBackToTheStartAndPlayRestarts()
    {
        PlayerFixture f;
        f.audio->loadDuration = 1000ms;
        await(f.player->setDraft(draftOf(Microseconds(1'000'000))));
        await(f.player->play());
        f.audio->report(1000ms);
        f.audio->complete();
        // The end is handled with a seek that may finish later, so the comparison retries. The
        // position is already back at 0 while the status says completed.
        QTRY_COMPARE(f.status(), RecordingPlayerStatus::completed);
        QCOMPARE(f.player->state().position, Microseconds(0));
        QVERIFY(f.audio->calls.contains(u"seek:0"_s));
        // Cleared so that the last call belongs to the second play.
        f.audio->calls.clear();
        await(f.player->play());
        QCOMPARE(f.audio->calls.last(), u"play"_s);
        QCOMPARE(f.status(), RecordingPlayerStatus::playing);
        QCOMPARE(f.audio->position(), 0ms);
    }

    void nothingChangesAfterDispose()
    {
        PlayerFixture f;
        await(f.player->setDraft(draftOf(Microseconds(1'000'000))));
        int notices = 0;
        // Connected after the load so that its changes are not counted. From here on dispose
        // itself, play and seek must emit nothing and still finish.
        connect(f.player.get(), &RecordingPlayerController::stateChanged, this, [&] { ++notices; });
        f.player->dispose();
        await(f.player->play());
        await(f.player->seekFraction(0.5));
        QCOMPARE(notices, 0);
    }
};

QTEST_GUILESS_MAIN(RecordingPlayerTest)
#include "test_recording_player.moc"
