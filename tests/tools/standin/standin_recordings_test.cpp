#include "../../features/song_recordings/wav_fixtures.h"
#include "await.h"
#include "features/song_recordings/data/song_recording_repository.h"
#include "features/song_recordings/domain/wav_encoder.h"
#include "models/api/recording_response.h"
#include "models/api/song_response.h"
#include "models/api/token_pair.h"
#include "standin_client.h"
#include "test_registry.h"

#include "../../core/client_test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

constexpr qint64 personalSong = 1; // Oh! Susanna, Mara's own, with two recorded tones
constexpr qint64 bandSong = 32;    // Shenandoah, Harbour Folk Band (Mara only invited)

QByteArray take(qsizetype samples = 4410)
{
    return WavEncoder::encodePcm16(1, melodeck::test::constantPcm16(samples, 900), 44100);
}

} // namespace

// The stand-in's recordings: uploads checked as strictly as the service, the listing, the
// files served without session headers, and the program's own repository against them.
class StandinRecordingsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StandinClient> m_client;
    QString m_mara;

    // The endpoint is the suffix after "recordings": song 1 with "/wav" posts to
    // /song/1/recordings/wav, while an empty suffix posts to the general /song/1/recordings.
    Answer upload(qint64 song, const QByteArray &endpoint, const QList<FormPart> &parts)
    {
        return m_client->postForm(
            u"/song/%1/recordings%2"_s.arg(song).arg(QString::fromLatin1(endpoint)), m_mara, parts);
    }
    // Needs the answer of an accepted upload, since it reads content.playback_url without checking
    // for it. Host and query are dropped because the client's send takes a path.
    static QString playbackPath(const Answer &saved)
    {
        return QUrl(
                   QString::fromStdString(saved.body["content"]["playback_url"].get<std::string>()))
            .path();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_client = std::make_unique<StandinClient>();
        m_mara = m_client->accessToken(u"mara@melodeck.test"_s);
    }

    // Must stay ahead of the tests that upload to the same song, because it expects exactly two
    // recordings, both in the song's own count and in the listing.
    void theFixturesHaveTwoTonesAndAReferenceLink()
    {
        const Answer song = m_client->call("GET", u"/song/%1"_s.arg(personalSong), m_mara);
        const SongResponse record = SongResponse::fromJson(song.body["content"]);
        QCOMPARE(record.recordingsCount(), 2);
        QVERIFY(record.audioUrl() && record.audioUrl()->startsWith(u"https://"_s));
        const Answer list =
            m_client->call("GET", u"/song/%1/recordings"_s.arg(personalSong), m_mara);
        QCOMPARE(list.status, 200);
        QCOMPARE(list.body["content"].size(), 2u);
        const RecordingResponse first = RecordingResponse::fromJson(list.body["content"][0]);
        // Served without the session's headers, a WAV the program reads.
        const Answer file = m_client->send("GET", QUrl(first.playbackUrl()).path(), {}, {});
        QCOMPARE(file.status, 200);
        const auto metadata = WavEncoder::readMetadata(file.raw);
        QVERIFY(metadata);
        // The division turns microseconds into whole seconds and drops the fraction, so the listed
        // duration has to be rounded down as well. A missing duration becomes -1, which cannot
        // match a real file and fails the comparison.
        QCOMPARE(metadata->duration.count() / 1'000'000, first.durationSeconds().value_or(-1));
    }

    // Accepted uploads are mixed in with the refused ones: a row with status 201 and an empty code
    // must succeed. Qt Test checks each streamed value against its column's exact type, hence the
    // explicit QByteArray and qint64 in the rows.
    void refusals_data()
    {
        QTest::addColumn<qint64>("song");
        QTest::addColumn<QByteArray>("endpoint");
        QTest::addColumn<QList<FormPart>>("parts");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        const FormPart wavFile{"file", take(), "take.wav", "audio/wav"};
        const FormPart duration{"duration_seconds", "3"};
        // The declared 3 seconds do not match the 0.1 seconds of audio, yet the row expects 201:
        // the duration sent is not held against the file.
        QTest::newRow("a WAV take")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, duration, {"label", "Verse"}} << 201 << QString();
        QTest::newRow("an MP3 file")
            << personalSong << QByteArray()
            << QList<FormPart>{{"file", "ID3 frames", "take.mp3", "audio/mpeg"}, duration} << 201
            << QString();
        QTest::newRow("an unknown field")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, duration, {"tempo", "90"}} << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("a blank label")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, duration, {"label", "   "}} << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("a duration of zero")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, {"duration_seconds", "0"}} << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("a duration that is no integer")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, {"duration_seconds", "2.5"}} << 422
            << u"VALIDATION_ERROR"_s;
        QTest::newRow("no file") << personalSong << QByteArray("/wav") << QList<FormPart>{duration}
                                 << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("a FLAC file")
            << personalSong << QByteArray()
            << QList<FormPart>{{"file", "fLaC", "take.flac", "application/octet-stream"}, duration}
            << 422 << u"RECORDING_INVALID_TYPE"_s;
        // The file name alone says WAV here; the content type and the leading bytes both say
        // otherwise.
        QTest::newRow("an MP3 as WAV")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{{"file", "ID3", "take.wav", "audio/mpeg"}, duration} << 422
            << u"RECORDING_FORMAT_MISMATCH"_s;
        // Name and content type fit the endpoint, so this upload gets as far as the audio check
        // and receives a different code from the mismatch above.
        QTest::newRow("a WAV the reader refuses")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{{"file", "RIFF but nothing more", "take.wav", "audio/wav"}, duration}
            << 422 << u"RECORDING_INVALID_AUDIO"_s;
        QByteArray floatTake = take();
        // Byte 34 of the header holds the bits per sample. Only that field changes, from 16 to 32;
        // the format tag and the samples stay as encoded. The write is little-endian on every
        // host, as WAV requires.
        qToLittleEndian<quint16>(32, floatTake.data() + 34);
        QTest::newRow("a WAV of 32 bits")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{{"file", floatTake, "take.wav", "audio/wav"}, duration} << 422
            << u"RECORDING_INVALID_AUDIO"_s;
        // Channels at byte 22, the sample rate at 24.
        const auto header = [](quint16 channels, quint32 rate) {
            // Each call patches a fresh take, so no row sees another's changes. The derived byte
            // rate and block size keep their values for mono at 44,100 Hz.
            QByteArray wav = take();
            qToLittleEndian<quint16>(channels, wav.data() + 22);
            qToLittleEndian<quint32>(rate, wav.data() + 24);
            return wav;
        };
        const auto headerRow =
            [&](const char *name, quint16 channels, quint32 rate, int status, const QString &code) {
                QTest::newRow(name)
                    << personalSong << QByteArray("/wav")
                    << QList<FormPart>{{"file", header(channels, rate), "take.wav", "audio/wav"},
                                       duration}
                    << status << code;
            };
        headerRow("a WAV of no channels", 0, 44100, 422, u"RECORDING_INVALID_AUDIO"_s);
        headerRow("a WAV of 65,535 channels", 65535, 44100, 422, u"RECORDING_INVALID_AUDIO"_s);
        headerRow("a WAV at 0 Hz", 1, 0, 422, u"RECORDING_INVALID_AUDIO"_s);
        // Four billion fits the unsigned 32-bit field but exceeds the largest signed 32-bit value,
        // 2,147,483,647.
        headerRow("a WAV at 4 GHz", 1, 4'000'000'000U, 422, u"RECORDING_INVALID_AUDIO"_s);
        // The counterpart to the refused headers: it shows that patching these two fields is not
        // in itself a reason for refusal.
        headerRow("a stereo WAV at 48 kHz", 2, 48000, 201, QString());
        QTest::newRow("a second file")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, duration, {"file", "ID3", "take.mp3", "audio/mpeg"}} << 422
            << u"VALIDATION_ERROR"_s;
        QTest::newRow("a second duration")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{wavFile, duration, {"duration_seconds", "9"}} << 422
            << u"VALIDATION_ERROR"_s;
        // 26,300,000 samples of two bytes make 52,600,000 bytes, just above the limit of
        // 52,428,800.
        QTest::newRow("a WAV over 50 MiB")
            << personalSong << QByteArray("/wav")
            << QList<FormPart>{{"file", take(26'300'000), "take.wav", "audio/wav"}, duration} << 413
            << u"FILE_TOO_LARGE"_s;
        // Exactly one byte over the limit, so an off-by-one in the size comparison would show
        // here.
        QTest::newRow("an MP3 over 15 MiB")
            << personalSong << QByteArray()
            << QList<FormPart>{{"file", QByteArray(15 * 1024 * 1024 + 1, 'm'), "take.mp3",
                                "audio/mpeg"},
                               duration}
            << 413 << u"FILE_TOO_LARGE"_s;
        QTest::newRow("another organisation's song")
            << bandSong << QByteArray("/wav") << QList<FormPart>{wavFile, duration} << 403
            << u"SONG_FORBIDDEN"_s;
        QTest::newRow("an unknown song")
            << qint64(99999) << QByteArray("/wav") << QList<FormPart>{wavFile, duration} << 404
            << u"SONG_NOT_FOUND"_s;
    }

    void refusals()
    {
        QFETCH(qint64, song);
        QFETCH(QByteArray, endpoint);
        QFETCH(QList<FormPart>, parts);
        QFETCH(int, status);
        QFETCH(QString, code);
        const Answer answer = upload(song, endpoint, parts);
        // On a mismatch the first 300 bytes of the body are printed, which shows the service's own
        // error rather than just two numbers.
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
        QCOMPARE(answer.code(), code);
        if (status == 201)
            RecordingResponse::fromJson(answer.body["content"]);
    }

    void deleteAndCount()
    {
        const Answer saved =
            upload(personalSong, "/wav",
                   {{"file", take(), "take.wav", "audio/wav"}, {"duration_seconds", "1"}});
        QCOMPARE(saved.status, 201);
        const qint64 id = saved.body["content"]["id"].get<qint64>();
        const QString address = playbackPath(saved);
        // Asks the service again on every call, so the values before and after the deletion are
        // separate readings.
        const auto count = [&] {
            return m_client->call("GET", u"/song/%1"_s.arg(personalSong), m_mara)
                .body["content"]["recordings_count"]
                .get<qint64>();
        };
        const QByteArray file = m_client->send("GET", address, {}, {}).raw;
        QCOMPARE(file, take());
        // Dropping the last four characters removes "file" and keeps the slash:
        // /recordings/<token>/file becomes /recordings/<token>/named/take.wav. Both addresses must
        // serve the same bytes.
        const QString named = address.chopped(4) + u"named/take.wav"_s;
        QCOMPARE(m_client->send("GET", named, {}, {}).raw, file);
        const qint64 before = count();
        QCOMPARE(
            m_client->call("DELETE", u"/song/%1/recordings/%2"_s.arg(personalSong).arg(id), m_mara)
                .status,
            200);
        QCOMPARE(count(), before - 1);
        // Deleting the same id twice must answer 404 the second time, and both addresses, which
        // worked before, must stop serving the file.
        const Answer again =
            m_client->call("DELETE", u"/song/%1/recordings/%2"_s.arg(personalSong).arg(id), m_mara);
        QCOMPARE(again.status, 404);
        QCOMPARE(again.code(), u"RECORDING_NOT_FOUND"_s);
        QCOMPARE(m_client->send("GET", address, {}, {}).status, 404);
        QCOMPARE(m_client->send("GET", named, {}, {}).status, 404);
    }

    // Open to players without a session, the address holds a random token, not the id.
    void addressesCannotBeGuessed()
    {
        const QList<FormPart> parts{{"file", take(), "take.wav", "audio/wav"},
                                    {"duration_seconds", "1"}};
        const Answer first = upload(personalSong, "/wav", parts);
        const Answer second = upload(personalSong, "/wav", parts);
        QCOMPARE(second.status, 201);
        const QString address = playbackPath(first);
        const QRegularExpression shape(u"^/recordings/[0-9a-f]{48}/file$"_s);
        QVERIFY2(shape.match(address).hasMatch(), qPrintable(address));
        // The two uploads are identical, so an address derived from the content alone would fail
        // here.
        QVERIFY(playbackPath(second) != address);
        // The real address has to work first; otherwise the 404s below would prove nothing.
        QCOMPARE(m_client->send("GET", address, {}, {}).status, 200);
        const qint64 id = first.body["content"]["id"].get<qint64>();
        // The first two guesses put the id where the token belongs. The third skips the 12
        // characters of "/recordings/" and takes 47 of the token's 48, so a lookup that accepted a
        // prefix would be caught.
        for (const QString &guess :
             {u"/recordings/%1/file"_s.arg(id), u"/recordings/%1/named/take.wav"_s.arg(id),
              u"/recordings/%1/file"_s.arg(address.mid(12, 47))})
            QCOMPARE(m_client->send("GET", guess, {}, {}).status, 404);
    }

    void theProgramsRepositoryUploadsThroughIt()
    {
        const TokenPair tokens = TokenPair::fromJson(m_client->signIn(u"mara@melodeck.test"_s));
        melodeck::test::TestRegistry registry({appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, m_client->standin().baseUrl()}}))});
        // The tokens are stored before the repository is first read from the container, so a
        // session is in place for its first request.
        registry.secureStorage->values.insert(u"access_token"_s, tokens.accessToken());
        registry.secureStorage->values.insert(u"refresh_token"_s, tokens.refreshToken());
        const auto repository = registry.container->read(songRecordingRepositoryProvider);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"melodeck-recording-1.wav"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 88,200 samples at 44,100 Hz last two seconds, matching the duration declared in the
        // upload.
        file.write(take(88200));
        // Closing flushes the buffered bytes to disk; without it the upload could read an
        // incomplete file.
        file.close();
        QList<qint64> progress;
        // The callback holds a reference to the local list, which stays alive because the upload
        // is awaited here. The label's outer spaces must be gone from the saved recording.
        const RecordingResponse saved = melodeck::test::await(repository->uploadWavRecording(
            personalSong,
            {2, path, u"  Bridge  "_s, [&](qint64 sent, qint64) { progress << sent; }}));
        QCOMPARE(saved.label(), u"Bridge"_s);
        QCOMPARE(saved.durationSeconds(), 2);
        QVERIFY(!progress.isEmpty());
        const QList<RecordingResponse> listed =
            melodeck::test::await(repository->listRecordings(personalSong));
        // The newest recording is expected at the head of the list, ahead of the fixtures and
        // anything earlier tests left.
        QCOMPARE(listed.first().id(), saved.id());
        melodeck::test::await(repository->deleteRecording(personalSong, saved.id()));
        QCOMPARE(melodeck::test::await(repository->listRecordings(personalSong)).size(),
                 listed.size() - 1);
        // Another file kind through the general endpoint, named as it is.
        const QString mp3 = folder.filePath(u"demo.MP3"_s);
        QFile other(mp3);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("ID3 demo");
        other.close();
        // With no label given, the recording takes the file's name, capital extension included.
        // The empty last field means no progress callback.
        const RecordingResponse general =
            melodeck::test::await(repository->uploadRecording(personalSong, {1, mp3, {}, {}}));
        QCOMPARE(general.label(), u"demo.MP3"_s);
    }
};

// Provides a QCoreApplication without any GUI. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(StandinRecordingsTest)
#include "standin_recordings_test.moc"
