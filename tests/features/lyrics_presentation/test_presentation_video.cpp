#include "fake_service.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "features/lyrics_presentation/media/presentation_video_source.h"
#include "private_sound_server.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QFile>
#include <QMediaPlayer>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The stand-in's test pattern: two seconds of H.264 at 320 × 180, no sound.
QByteArray testClip()
{
    QFile file(QStringLiteral(MELODECK_STANDIN_FIXTURES "/presentation_clip.mp4"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LyricsPresentationOutputSnapshot videoSlide(const QString &path, const QString &command,
                                            qint64 nonce)
{
    LyricsPresentationSlide::Fields f;
    f.setlistSongId = -9;
    f.songId = -9;
    f.songIndex = -1;
    f.lyrics = u"Test pattern"_s;
    f.videoFileName = u"file.mp4"_s;
    f.videoMimeType = u"video/mp4"_s;
    f.videoPath = path;
    f.videoFit = u"fit_width"_s;
    f.videoCommand = command;
    f.videoCommandNonce = nonce;
    LyricsPresentationStyle::Fields style;
    style.aspectRatio = LyricsPresentationAspectRatio::wide;
    return {LyricsPresentationSlide(f), LyricsPresentationStyle(style)};
}

} // namespace

// The video slide's player: the clip comes through the media cache from a public address, and
// the transport's commands and the player's status go through PresentationVideoSource.
class PresentationVideoTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The player's sound output goes to a silent server of the test's own.
        QVERIFY2(m_sound.start(), qPrintable(m_sound.error()));
        setUpScreenTests();
    }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        m_view.reset();
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theClipPlaysToItsEndAndFollowsTheTransport()
    {
        const QByteArray clip = testClip();
        QVERIFY(!clip.isEmpty());
        FakeService service;
        service.on(u"GET"_s, u"/media-files/3/file.mp4"_s, FakeReply::text(200, clip, "video/mp4"));
        const QString address = service.baseUrl().toString() + u"/media-files/3/file.mp4"_s;
        QTemporaryDir cache;
        auto *video = showVideo(cache.path(), address);
        QVERIFY(video);
        auto *canvas = m_view->rootObject()->findChild<LyricsPresentationCanvasItem *>();
        QVERIFY(canvas);
        auto *player = qobject_cast<QMediaPlayer *>(video->player());
        QVERIFY(player);
        QSignalSpy reports(m_view->rootObject(), SIGNAL(videoStatusReported(QVariant)));

        // Downloaded once into the cache, then played from there at once ("play" number 1).
        QTRY_VERIFY_WITH_TIMEOUT(video->status() && video->status()->isPlaying(), 10000);
        QCOMPARE(service.count(u"GET"_s, u"/media-files/3/file.mp4"_s), 1);
        QCOMPARE(video->localFile(),
                 QUrl::fromLocalFile(
                     QDir(cache.path()).filePath(PresentationMediaCache::cachedFileName(address))));
        QTRY_VERIFY_WITH_TIMEOUT(video->status()->isCompleted(), 10000);
        const LyricsPresentationVideoPlaybackStatus end = *video->status();
        QVERIFY(!end.isPlaying());
        QVERIFY2(qAbs(end.duration().count() - 2000) <= 100,
                 qPrintable(QString::number(end.duration().count())));
        // While it played the position came in steps of at least 250 ms; what reached the
        // canvas's signal is what the source holds.
        QList<LyricsPresentationVideoPlaybackStatus> reported;
        for (const QList<QVariant> &report : reports)
            reported.append(report.at(0).value<LyricsPresentationVideoPlaybackStatus>());
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.constLast(), end);
        for (qsizetype i = 1; i < reported.size(); ++i) {
            LyricsPresentationVideoPlaybackStatus::Fields before = reported.at(i - 1).fields();
            const LyricsPresentationVideoPlaybackStatus::Fields &after = reported.at(i).fields();
            const auto step = after.position - before.position;
            before.position = after.position;
            if (before == after)
                QVERIFY2(step >= 250ms || step < 0ms, qPrintable(QString::number(step.count())));
        }

        // Volume, mute, a seek and play again, then pause: each number once.
        canvas->show(videoSlide(address, u"set_volume:0.250"_s, 2));
        QTRY_COMPARE(video->status()->volume(), 0.25);
        canvas->show(videoSlide(address, u"toggle_mute"_s, 3));
        QTRY_VERIFY(video->status()->isMuted());
        canvas->show(videoSlide(address, u"seek_to:500"_s, 4));
        canvas->show(videoSlide(address, u"play"_s, 5));
        QTRY_VERIFY_WITH_TIMEOUT(video->status()->isPlaying(), 10000);
        QVERIFY(!video->status()->isCompleted());
        canvas->show(videoSlide(address, u"pause"_s, 6));
        QTRY_COMPARE(player->playbackState(), QMediaPlayer::PausedState);
        QTRY_VERIFY(!video->status()->isPlaying());
        // The same number with another command is not carried out.
        canvas->show(videoSlide(address, u"play"_s, 6));
        QCOMPARE(player->playbackState(), QMediaPlayer::PausedState);
        QVERIFY(video->status()->volume() == 0.25 && video->status()->isMuted());
        QCOMPARE(service.count(u"GET"_s, u"/media-files/3/file.mp4"_s), 1);
    }

    void aFailedDownloadOffersARetry()
    {
        FakeService service;
        service.on(u"GET"_s, u"/media-files/4/file.mp4"_s, FakeReply::text(404, "missing"));
        const QString address = service.baseUrl().toString() + u"/media-files/4/file.mp4"_s;
        QTemporaryDir cache;
        auto *video = showVideo(cache.path(), address);
        QVERIFY(video);
        QTRY_VERIFY(video->failed());
        QVERIFY(!video->status());
        // The file is there now: the retry mark loads it again and the pending command plays.
        service.on(u"GET"_s, u"/media-files/4/file.mp4"_s,
                   FakeReply::text(200, testClip(), "video/mp4"));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(480, 270));
        QTRY_VERIFY_WITH_TIMEOUT(video->status() && video->status()->isPlaying(), 10000);
        QVERIFY(!video->failed());
    }

private:
    // The canvas showing a video slide of `address` with "play" as command number 1, its media
    // cache in `folder`; the video's source once the player's view is there.
    PresentationVideoSource *showVideo(const QString &folder, const QString &address)
    {
        m_registry = std::make_unique<TestRegistry>(
            std::vector<Override>{presentationMediaCacheFolderProvider.overrideWithValue(folder)});
        m_view = showScreen(
            *m_registry->container,
            QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationCanvas.qml"_s), {960, 540},
            {{u"snapshot"_s, QVariant::fromValue(videoSlide(address, u"play"_s, 1))}});
        if (!m_view)
            return nullptr;
        QTest::qWaitFor([this] {
            return m_view->rootObject()->findChild<PresentationVideoSource *>() != nullptr;
        });
        return m_view->rootObject()->findChild<PresentationVideoSource *>();
    }

    PrivateSoundServer m_sound;
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(PresentationVideoTest)
#include "test_presentation_video.moc"
