/*
 * Runs the upload queue over real loopback HTTP against a scripted fake service, with the takes in
 * a temporary folder. A test sets up the service's replies first, because enqueueFile starts the
 * sending by itself, and then waits for a job status while the event loop runs. The queue's timers
 * follow a clock that moves only through advance(), so delays of seconds or a minute are stepped
 * over exactly, while network waits use real time. Jobs are read back from the container as
 * values, so a job kept by a test shows the state it had when it was read.
 */
#include "../../core/client_test_support.h"
#include "await.h"
#include "components/app_toast_notifier.h"
#include "features/song_recordings/data/recording_file_names.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/upload/song_recording_upload_notifier.h"
#include "features/song_recordings/upload/upload_overlay_hook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;
using Json = nlohmann::ordered_json;

namespace {

// The nested braces become JSON objects because nlohmann reads a list of pairs that start with a
// string as an object. The three seconds here need not match the upload: the retry test sends a
// take of 60 seconds and succeeds with this same reply.
Json savedRecordingReply(qint64 id = 91)
{
    return Json{{"meta", {{"message", "ok"}}},
                {"content",
                 {{"id", id},
                  {"song_id", 5},
                  {"label", "Take"},
                  {"playback_url", "http://127.0.0.1/files/91.wav"},
                  {"duration_seconds", 3}}}};
}

// A queue over a shared client that talks to the fake service, signed in.
struct UploadFixture : ClientFixture
{
    explicit UploadFixture(std::vector<Override> overrides = {})
        : ClientFixture(std::move(overrides))
    {
        // The token outlives the longest advance in these tests, one minute, so a refresh happens
        // only where the service rejects the token itself.
        storeTokens(jwtExpiringAt(now().addSecs(3600), u"a"_s), u"refresh-1"_s);
    }

    SongRecordingUploadNotifier &queue()
    {
        return registry.container->notifier(songRecordingUploadProvider);
    }
    // Leaving the function closes the file, which flushes it, so the whole take is on disk before
    // the queue is given its path.
    QString writeTake(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    // Reads the queue afresh on each call and returns a copy. A negative index means the newest
    // job. The queue must not be empty, since last() and at() assert on a missing element.
    SongRecordingUploadJob job(int index = -1) const
    {
        const auto jobs = registry.container->read(songRecordingUploadProvider);
        return index < 0 ? jobs.last() : jobs.at(index);
    }
    qsizetype jobCount() const
    {
        return registry.container->read(songRecordingUploadProvider).size();
    }
    // Spins the event loop for up to ten real seconds, which is what lets the upload proceed. It
    // looks at the newest job alone and tests jobCount() first so that job() is not called on an
    // empty queue. A status that comes and goes between two checks can be missed, so wait for one
    // that lasts: succeeded stays until the test clock has moved three seconds.
    bool waitForStatus(SongRecordingUploadStatus status)
    {
        return QTest::qWaitFor([&] { return jobCount() > 0 && job().status == status; }, 10000);
    }

    // Goes away with the fixture, together with the files that failed jobs leave behind.
    QTemporaryDir folder;
};

// The multipart part of the request that carries the file: its headers up to the body.
QByteArray filePartHeaders(const RecordedRequest &request)
{
    // The search for the blank line starts at the name, so the blank lines of earlier parts are
    // passed over. Only what follows the name is returned, which means the file name and
    // Content-Type must come after it. Without a file part the result is empty and the callers'
    // contains() checks fail.
    const qsizetype at = request.body.indexOf("name=\"file\"");
    return at < 0 ? QByteArray() : request.body.mid(at, request.body.indexOf("\r\n\r\n", at) - at);
}

bool hasField(const RecordedRequest &request, const QByteArray &name, const QByteArray &value)
{
    // The blank line before the value and the line break after it make this an exact match: a sent
    // "30" or "13" does not pass for "3". It also requires that the field has no header after its
    // name.
    return request.body.contains("name=\"" + name + "\"\r\n\r\n" + value + "\r\n");
}

} // namespace

// The recordings resource and the background upload queue against the fake service.
class RecordingUploadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The isWav flag decides the endpoint, the .wav ending and the audio/wav type. Without it the
    // name is sent unchanged and the type follows from the extension.
    void namesAndTypes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("isWav");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QString>("type");
        const QString wav = u"/song/5/recordings/wav"_s;
        const QString any = u"/song/5/recordings"_s;
        // The extension is compared without regard to case, so Take.WAV is not turned into
        // Take.wav.
        QTest::newRow("upper-case WAV")
            << u"Take.WAV"_s << true << wav << u"Take.WAV"_s << u"audio/wav"_s;
        QTest::newRow("other extension as WAV")
            << u"take.m4a"_s << true << wav << u"take.wav"_s << u"audio/wav"_s;
        QTest::newRow("no extension as WAV")
            << u"take"_s << true << wav << u"take.wav"_s << u"audio/wav"_s;
        // Only a space stands before the dot. Swapping the extension alone would give " .wav", so
        // a blank base is replaced by "recording".
        QTest::newRow("blank base as WAV")
            << u" .aiff"_s << true << wav << u"recording.wav"_s << u"audio/wav"_s;
        QTest::newRow("M4A") << u"take.M4A"_s << false << any << u"take.M4A"_s << u"audio/mp4"_s;
        // An extension without a known type still uploads, as plain bytes.
        QTest::newRow("FLAC") << u"take.flac"_s << false << any << u"take.flac"_s
                              << u"application/octet-stream"_s;
    }

    void namesAndTypes()
    {
        QFETCH(QString, file);
        QFETCH(bool, isWav);
        QFETCH(QString, path);
        QFETCH(QString, sentName);
        QFETCH(QString, type);
        UploadFixture f;
        // Only the row's own endpoint is given a reply, so a take posted to the other one does not
        // get this success.
        f.service.on(u"POST"_s, path, FakeReply::json(200, savedRecordingReply()));
        f.queue().enqueueFile(3, f.writeTake(file, "RIFF-bytes"), isWav, u"Take"_s, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        // value(0) yields an empty request when nothing was recorded, so a miss ends in a failed
        // check and not in an assertion inside the list.
        const RecordedRequest sent = f.service.requests(u"POST"_s, path).value(0);
        QVERIFY2(filePartHeaders(sent).contains("filename=\"" + sentName.toUtf8() + "\""),
                 filePartHeaders(sent).constData());
        QVERIFY(filePartHeaders(sent).contains("Content-Type: " + type.toUtf8()));
        QVERIFY(sent.body.contains("RIFF-bytes"));
        // The length goes out as the whole seconds passed to enqueueFile.
        QVERIFY(hasField(sent, "duration_seconds", "3"));
        QCOMPARE(contentTypeForFilename(file), isWav ? contentTypeForFilename(file) : type);
    }

    // The window makes the overlay that shows the uploads only once one is queued, and it
    // finds the job there.
    void queueingAnUploadTellsTheWindowWithTheJobInTheQueue()
    {
        // Both variables are declared before the fixture because the hook refers to them and may
        // run for as long as the fixture lives.
        QList<qsizetype> jobsWhenTold;
        ProviderContainer *container = nullptr;
        UploadFixture f({uploadOverlayHookProvider.overrideWithValue(UploadOverlayHook(
            [&] { jobsWhenTold.append(container->read(songRecordingUploadProvider).size()); }))});
        // The hook needs the container, which exists only once the fixture is built. It captures
        // the pointer by reference and so sees this assignment, which must come before the first
        // enqueueFile.
        container = f.registry.container.get();
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     FakeReply::json(200, savedRecordingReply()));
        QCOMPARE(f.jobCount(), 0);
        QCOMPARE(jobsWhenTold, QList<qsizetype>());
        f.queue().enqueueFile(3, f.writeTake(u"a.wav"_s, "a"), true, {}, 5, u"Song"_s);
        // No event loop has run since enqueueFile, so the hook was called inside it, and the count
        // of 1 shows that the job had been added by then.
        QCOMPARE(jobsWhenTold, QList<qsizetype>{1});
        f.queue().enqueueFile(3, f.writeTake(u"b.wav"_s, "b"), true, {}, 5, u"Song"_s);
        QCOMPARE(jobsWhenTold, (QList<qsizetype>{1, 2}));
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
    }

    void labelsAreTrimmedAndABlankOneIsLeftOut()
    {
        UploadFixture f;
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     FakeReply::json(200, savedRecordingReply()));
        f.queue().enqueueFile(3, f.writeTake(u"a.wav"_s, "a"), true, u"   "_s, 5, u"Song"_s);
        f.queue().enqueueFile(3, f.writeTake(u"b.wav"_s, "b"), true, u"  Warm up  "_s, 5,
                              u"Song"_s);
        // Both posts have to be in before they are compared; waiting for the newest job's status
        // would say nothing about the first.
        QVERIFY(f.service.waitForRequests(2));
        const auto sent = f.service.requests(u"POST"_s, u"/song/5/recordings/wav"_s);
        QCOMPARE(sent.size(), 2);
        // The two uploads can arrive in either order, so they are told apart by file name and not
        // by position.
        const bool firstIsNamed = sent.at(0).body.contains("filename=\"b.wav\"");
        const RecordedRequest &named = firstIsNamed ? sent.at(0) : sent.at(1);
        const RecordedRequest &blank = firstIsNamed ? sent.at(1) : sent.at(0);
        QVERIFY(!blank.body.contains("name=\"label\""));
        QVERIFY(hasField(named, "label", "Warm up"));
        // In order: the file, its length, its label.
        const qsizetype file = named.body.indexOf("name=\"file\"");
        const qsizetype duration = named.body.indexOf("name=\"duration_seconds\"");
        // indexOf gives -1 for a missing field, which breaks the chain of comparisons, so this
        // checks presence as well as order.
        QVERIFY(file >= 0 && file < duration && duration < named.body.indexOf("name=\"label\""));
    }

    void progressAndStatus()
    {
        UploadFixture f;
        // The request is held open until releaseHeld, so the job cannot finish while the test
        // feeds it progress by hand.
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s, FakeReply::noAnswer());
        const SongRecordingUploadJob job =
            f.queue().enqueueFile(3, f.writeTake(u"t.wav"_s, "t"), true, {}, 5, u"Song"_s);
        // The id ends with the song's id, here 5.
        QVERIFY(job.id.endsWith(u"-5"_s));
        QCOMPARE(job.status, SongRecordingUploadStatus::uploading);
        QCOMPARE(job.fileName, u"t.wav"_s);
        QVERIFY(f.service.waitForRequests(1));
        f.queue().reportProgress(job.id, 500, 1000);
        QCOMPARE(f.job().progress, 0.5);
        // A total of zero gives no fraction. The report is ignored, and the job keeps 0.5 where
        // 0/0 would have no meaning.
        f.queue().reportProgress(job.id, 0, 0);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::uploading);
        QCOMPARE(f.job().progress, 0.5);
        // With every byte sent there is still an answer to wait for, so a full count means
        // processing and not succeeded. The queue stays busy meanwhile.
        f.queue().reportProgress(job.id, 1000, 1000);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::processing);
        QCOMPARE(f.job().progress, 1.0);
        QVERIFY(f.queue().isBusy());
        // Only a failed job starts again.
        f.queue().retry(job.id);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::processing);
        f.service.releaseHeld(FakeReply::json(200, savedRecordingReply()));
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        f.queue().retry(job.id);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::succeeded);
        // A single post shows that neither the retry during processing nor the one after success
        // sent the take again.
        QCOMPARE(f.service.count(u"POST"_s, u"/song/5/recordings/wav"_s), 1);
    }

    void aSucceededJobLeavesAfterThreeSecondsWithItsFile()
    {
        UploadFixture f;
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     FakeReply::json(200, savedRecordingReply()));
        const QString path = f.writeTake(u"t.wav"_s, "t");
        f.queue().enqueueFile(3, path, true, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        QCOMPARE(f.job().progress, 1.0);
        // The local take is deleted once the service has it, before the job itself leaves the
        // list.
        QVERIFY(!QFile::exists(path));
        // A succeeded job no longer makes the queue busy although it is still listed. A failed one
        // does, as the cut connection test shows.
        QVERIFY(!f.queue().isBusy());
        // The two steps pin the limit: the job is there at 2,999 ms and gone at 3,000 ms.
        f.registry.clock.advance(2999ms);
        QCOMPARE(f.jobCount(), 1);
        f.registry.clock.advance(1ms);
        QCOMPARE(f.jobCount(), 0);
    }

    void discardingEarlierStopsTheTimer()
    {
        UploadFixture f;
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     FakeReply::json(200, savedRecordingReply()));
        f.queue().enqueueFile(3, f.writeTake(u"a.wav"_s, "a"), true, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        // Taken while the three-second removal timer is pending. Comparing with one less, not with
        // zero, keeps the check independent of other timers on the same clock.
        const int timers = f.registry.clock.pendingTimers();
        test::await(f.queue().discard(f.job().id));
        QCOMPARE(f.jobCount(), 0);
        QCOMPARE(f.registry.clock.pendingTimers(), timers - 1);
    }

    void aFileThatCannotBeDeletedAfterTheSaveStillSucceeds()
    {
        UploadFixture f;
        const QString path = f.writeTake(u"t.wav"_s, "take");
        // Once the service has the recording, the file's place is taken by a folder that
        // cannot be removed as a file.
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s, [path](const RecordedRequest &) {
            // This runs when the request arrives, before the queue sees the reply and tries to
            // delete the take. The inner folder keeps the outer one from being empty.
            QFile::remove(path);
            QDir().mkpath(path + u"/inside"_s);
            return FakeReply::json(200, savedRecordingReply());
        });
        // Must be set before the warning can appear. Qt Test also fails the test if the message
        // never comes, so this line checks that the problem is logged.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(u"uploaded recording's file could not be deleted"_s));
        f.queue().enqueueFile(3, path, true, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        QVERIFY(!f.job().errorMessage);
        f.registry.clock.advance(3s);
        QCOMPARE(f.jobCount(), 0);
        // The failed deletion did not lead to a second upload.
        QCOMPARE(f.service.count(u"POST"_s, u"/song/5/recordings/wav"_s), 1);
    }

    void aConnectionCutMidwayFailsAndRetrySendsTheWholeFileOnce()
    {
        UploadFixture f;
        QByteArray take(5 * 1024 * 1024, Qt::Uninitialized);
        // 251 is prime and shares no factor with 31, so the pattern repeats only every 251 bytes.
        // A lost or doubled 1,024-byte block would shift it by 1024 % 251 = 20 places and show up
        // in the comparison.
        for (qsizetype i = 0; i < take.size(); ++i)
            take[i] = char(i * 31 % 251);
        const QString path = f.writeTake(u"long.wav"_s, take);
        // Qt may send a request again by itself when its connection is closed: every attempt
        // is cut until the user retries.
        f.service.cutAfter(u"POST"_s, u"/song/5/recordings/wav"_s, 1024 * 1024, 100);
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     FakeReply::json(200, savedRecordingReply()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
        f.queue().enqueueFile(60, path, true, u"Long"_s, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::failed));
        // Qt's own repeats make this number vary from run to run, so the later check is against
        // cut + 1 and not against 2.
        const int cut = f.service.count(u"POST"_s, u"/song/5/recordings/wav"_s);
        QCOMPARE(f.job().errorMessage, u"No connection. Check your internet and try again."_s);
        // A failed upload must leave the take untouched, since retry and saveLocally both read it
        // again.
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), take);
        // Closed before the retry because success deletes the file, which Windows can refuse while
        // a handle is open.
        kept.close();
        QVERIFY(f.queue().isBusy());

        f.service.clearCuts();
        f.queue().retry(f.job().id);
        // retry resets the job at once, before the event loop runs, and progress starts from zero
        // again.
        QCOMPARE(f.job().status, SongRecordingUploadStatus::uploading);
        QCOMPARE(f.job().progress, 0.0);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        const auto sent = f.service.requests(u"POST"_s, u"/song/5/recordings/wav"_s);
        QCOMPARE(sent.size(), cut + 1);
        QVERIFY(sent.last().body.contains(take));
    }

    void anUploadThatStopsMovingTimesOutAfterSixtySeconds()
    {
        UploadFixture f;
        // Far more than the loopback buffers hold, so the stalled reader stops the sender.
        QFile big(f.folder.filePath(u"big.wav"_s));
        // Written in blocks of 1 MiB, 48 in all, and closed before queueing so that the upload
        // sees the full size.
        QVERIFY(big.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'b');
        for (int i = 0; i < 48; ++i)
            big.write(block);
        big.close();
        f.service.stallAfter(u"POST"_s, u"/song/5/recordings/wav"_s, 256 * 1024);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
        // The 300 is the length of the take in seconds and has no bearing on the timeout.
        const SongRecordingUploadJob job =
            f.queue().enqueueFile(300, big.fileName(), true, {}, 5, u"Song"_s);
        // Wait until the progress has stood still for half a second, then let a minute pass
        // on the clock.
        QTRY_VERIFY_WITH_TIMEOUT(f.job().progress && f.job().progress > 0.0, 10000);
        // Progress is optional and is compared as such. Any change restarts the half second, so
        // the loop ends only when the buffers are full and the sender is stuck. The test clock
        // stands still all this time, so the whole minute that follows lies after the last
        // progress.
        std::optional<double> last = f.job().progress;
        QElapsedTimer still;
        still.start();
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (f.job().progress != last) {
                    last = f.job().progress;
                    still.restart();
                }
                return still.elapsed() >= 500;
            },
            20000));
        // Not yet processing: bytes are still waiting to be sent, so it is the sending that times
        // out here and not the wait for an answer.
        QVERIFY(f.job().status == SongRecordingUploadStatus::uploading);
        // 59 seconds must not be enough; the next second completes the minute.
        f.registry.clock.advance(59s);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::uploading);
        f.registry.clock.advance(1s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::failed));
        QCOMPARE(f.job().errorMessage, u"The service took too long to answer. Please try again."_s);
        // The job fails in place and keeps its id.
        QCOMPARE(f.job().id, job.id);
    }

    void aRejectedTokenMidUploadRefreshesOnceAndSendsTheFileAgain()
    {
        UploadFixture f;
        const QString newToken = jwtExpiringAt(f.now().addSecs(7200), u"new"_s);
        const QByteArray take(300 * 1024, 'w');
        // The answer depends on the token alone: the one stored by the fixture gets a 401, the
        // refreshed one gets the recording. The handler copies newToken because it runs later.
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s,
                     [newToken](const RecordedRequest &request) {
                         if (QString::fromUtf8(request.header("token")) != newToken)
                             return FakeReply::json(
                                 401, Json{{"code", "AUTH_TOKEN_EXPIRED"}, {"detail", "expired"}});
                         return FakeReply::json(200, savedRecordingReply());
                     });
        f.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                     FakeReply::json(200, Json{{"meta", {{"message", "ok"}}},
                                               {"content",
                                                {{"access_token", newToken.toStdString()},
                                                 {"refresh_token", "refresh-2"}}}}));
        f.queue().enqueueFile(3, f.writeTake(u"t.wav"_s, take), true, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::succeeded));
        QCOMPARE(f.service.count(u"POST"_s, u"/auth/refresh-token"_s), 1);
        const auto sent = f.service.requests(u"POST"_s, u"/song/5/recordings/wav"_s);
        // The first attempt has already read the file through, so the second must start from its
        // beginning again to carry all 300 KiB.
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(0).body.contains(take));
        QVERIFY(sent.at(1).body.contains(take));
    }

    void aServiceRefusalShowsItsMessage()
    {
        UploadFixture f;
        f.service.on(
            u"POST"_s, u"/song/5/recordings"_s,
            FakeReply::json(422, Json{{"code", "VALIDATION_ERROR"}, {"detail", "Label too long"}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
        f.queue().enqueueFile(3, f.writeTake(u"t.mp3"_s, "t"), false, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::failed));
        // The message is optional, so its presence is checked before it is dereferenced.
        QVERIFY(f.job().errorMessage);
        QVERIFY(!f.job().errorMessage->isEmpty());
    }

    void savingLocally()
    {
        UploadFixture f;
        // Any failure would do here: the test needs a failed job, because that one keeps its file.
        f.service.on(u"POST"_s, u"/song/5/recordings/wav"_s, FakeReply::json(500, Json::object()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Recording upload failed"_s));
        const QString path = f.writeTake(u"take.wav"_s, "the take");
        f.queue().enqueueFile(3, path, true, {}, 5, u"Song"_s);
        QVERIFY(f.waitForStatus(SongRecordingUploadStatus::failed));
        auto &toasts = f.registry.container->notifier(appToastProvider);
        toasts.attachHost();
        const QString copy = f.folder.filePath(u"copy.wav"_s);
        // The fake dialog returns this path when it is opened, so it has to be set before
        // saveLocally. What it records is the suggested name and the extension, joined by a bar.
        f.registry.saveFileDialog->answer = copy;
        test::await(f.queue().saveLocally(f.job().id));
        QCOMPARE(f.registry.saveFileDialog->openings, QStringList{u"take.wav|wav"_s});
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("the take"));
        QCOMPARE(toasts.message(), u"Saved a copy of the recording."_s);
        // The flag must drop again after the copy, and the job stays in the list so that the
        // upload can still be retried.
        QVERIFY(!f.job().isSavingLocally);
        QCOMPARE(f.jobCount(), 1);

        // A file that is gone: no dialog and no toast.
        QFile::remove(path);
        // The text of the first toast is still in place, so only the toast's id can show that no
        // new one appeared.
        const int shown = toasts.toastId();
        test::await(f.queue().saveLocally(f.job().id));
        QCOMPARE(f.registry.saveFileDialog->openings.size(), 1);
        QCOMPARE(toasts.toastId(), shown);

        // A copy that cannot be written: the error toast, and the job stays.
        QFile::copy(copy, path);
        // The take is back by now, so the dialog opens again; the missing folder is what makes the
        // copy fail.
        f.registry.saveFileDialog->answer = f.folder.filePath(u"no/such/folder/copy.wav"_s);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"Could not save failed recording"_s));
        test::await(f.queue().saveLocally(f.job().id));
        QCOMPARE(toasts.message(), u"The recording could not be saved on this computer."_s);
        QVERIFY(!f.job().isSavingLocally);
        QCOMPARE(f.job().status, SongRecordingUploadStatus::failed);
    }
};

// Runs with a core application, which gives the network code its event loop without a display. The
// moc include has to follow the class, since Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(RecordingUploadsTest)
#include "test_recording_uploads.moc"
