/*
 * Checks the path of a local file to a saved custom slide. addFile shows a slide at once and keeps
 * its file waiting; saveLayout uploads the waiting files one after another and then stores the
 * slideshow with a PUT. SlidesFixture stands for the service, numbers uploaded media from 40 and
 * can refuse uploads by name. Slide keys show the progress, from a local: key to a media: key,
 * while the recorded requests show order and content.
 */
#include "await.h"
#include "core/api_error_message.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "organizations/ports/session_cleanup_ports.h"
#include "upload_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

using Phase = PresentationMediaUploadPhase;

} // namespace

// A set list's custom slides from local files against the fake service: shown at once,
// uploaded in slide order when the layout is saved (a retried slide first), then the slideshow
// saved; the slide limit, deleted slides and the refusals.
class PresentationSlideUploadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLayoutSaveUploadsTheRetriedSlideFirst()
    {
        SlidesFixture f;
        QVERIFY(!settle(f.uploads().addFile(picked(u"Stage.jpg"_s), false)).error);
        QVERIFY(!settle(f.uploads().addFile(picked(u"Choir.png"_s), false)).error);
        const QList<qint64> ids = f.slideIds();
        QCOMPARE(ids.size(), 2);
        QCOMPARE(f.slideNames(), (QStringList{u"Stage"_s, u"Choir"_s}));
        QCOMPARE(f.uploads().state().itemFor(ids[0])->phase, Phase::pending);
        QVERIFY(f.uploads().hasPendingFiles());

        // The retried slide goes first; the second upload fails and nothing is saved.
        f.refuse = [](const QString &name) { return name == u"Stage"_s; };
        // Passing a slide id moves that slide to the front of the upload queue. Choir is second in
        // the layout, but goes first and so receives media id 40.
        const auto failed = settle(f.uploads().saveLayout(ids[1]));
        QCOMPARE(apiErrorCode(failed.error), u"UPLOAD_FAILED"_s);
        QCOMPARE(f.uploadedNames(), (QStringList{u"Choir"_s, u"Stage"_s}));
        // A failed save keeps what it achieved: Choir already refers to its uploaded media, while
        // Stage stays local with the error on its own item. The slideshow is not stored, as it
        // would lack a slide.
        QCOMPARE(f.keys(), (QStringList{u"local:%1"_s.arg(ids[0]), u"media:40"_s}));
        QCOMPARE(f.uploads().state().itemFor(ids[0])->phase, Phase::failed);
        QVERIFY(f.uploads().state().itemFor(ids[0])->error);
        QVERIFY(!f.uploads().state().itemFor(ids[1]));
        QVERIFY(!f.uploads().state().error);
        QVERIFY(!f.uploads().isSaving());
        QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/media"_s), 0);

        // The next save uploads it again under the same client upload id, then saves.
        f.refuse = [](const QString &) { return false; };
        QVERIFY(!settle(f.uploads().saveLayout()).error);
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QCOMPARE(sent.size(), 3);
        // Request 0 was Choir, 1 the refused Stage and 2 its repetition. The unchanged id lets the
        // service recognise a repeated upload.
        QCOMPARE(UploadFixture::formField(sent[2], "client_upload_id"),
                 UploadFixture::formField(sent[1], "client_upload_id"));
        QCOMPARE(f.keys(), (QStringList{u"media:41"_s, u"media:40"_s}));
        const auto saved = f.service.requests(u"PUT"_s, u"/setlist/5/media"_s);
        QCOMPARE(saved.size(), 1);
        // The stored order is that of the slides, not of the uploads: Stage comes first with 41,
        // although Choir got the lower id.
        QCOMPARE(saved[0].json()["items"][0]["media_id"].get<qint64>(), 41);
        QCOMPARE(saved[0].json()["items"][1]["media_id"].get<qint64>(), 40);
        QVERIFY(!f.uploads().hasPendingFiles());
        QVERIFY(!f.slideshow().state().hasChanges(f.slides()));
    }

    void theSlideLimitCountsTheDocumentsPlaceholder_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("slidesAfter");
        // The limit is 200 slides. A document first takes one placeholder slide, which its pages
        // then replace, so 197 + 3 just fits and must not be counted as 201.
        QTest::newRow("197 + 3 pages") << 197 << QString() << 200;
        // 198 + 3 would be 201. The document is refused as a whole, and the count returns to 198
        // with neither placeholder nor pages left over.
        QTest::newRow("198 + 3 pages") << 198 << u"presentation.media_too_many"_s << 198;
    }

    void theSlideLimitCountsTheDocumentsPlaceholder()
    {
        QFETCH(int, existing);
        QFETCH(QString, failure);
        QFETCH(int, slidesAfter);
        SlidesFixture f;
        for (int i = 0; i < existing; ++i)
            f.presentation().addCountdownCustomSlide();
        const auto added = settle(f.uploads().addFile(picked(u"Intro.final.pdf"_s, "%PDF"), true));
        QCOMPARE(failureText(added.error), failure);
        QCOMPARE(f.slides().size(), slidesAfter);
        if (failure.isEmpty()) {
            // Skips the countdown slides added above. Only the last extension is cut from the
            // name, so Intro.final.pdf gives Intro.final.
            QCOMPARE(f.slideNames().mid(existing),
                     (QStringList{u"Intro.final - Page 1"_s, u"Intro.final - Page 2"_s,
                                  u"Intro.final - Page 3"_s}));
            // The 197 countdown slides have no file, so only the three pages wait for an upload.
            QCOMPARE(f.uploads().state().items.size(), 3);
            QVERIFY(f.slides().last().documentGroupId()->startsWith(u"Intro.final.pdf:"_s));
        } else {
            QVERIFY(!f.uploads().hasPendingFiles());
        }
    }

    void pagesUploadAsPngFilesNamedPage()
    {
        auto script = std::make_shared<ImportScript>();
        script->pages = 2;
        SlidesFixture f(true, script);
        QVERIFY(!settle(f.uploads().addFile(picked(u"Set.pdf"_s, "%PDF"), true)).error);
        QVERIFY(!settle(f.uploads().saveLayout()).error);
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QCOMPARE(f.uploadedNames(), (QStringList{u"Set - Page 1"_s, u"Set - Page 2"_s}));
        // The file name is the same for each page; what tells the pages apart is the separate name
        // field, checked above.
        QVERIFY(sent[0].body.contains("filename=\"page.png\""));
        QVERIFY(sent[0].body.contains("Content-Type: image/png"));
        QVERIFY(sent[1].body.contains("PNG-page-2"));
        QCOMPARE(f.keys(), (QStringList{u"media:40"_s, u"media:41"_s}));
    }

    void aLargePictureUploadsRecompressedUnderTheNewExtension()
    {
        // Noise does not compress: a 12-megapixel JPEG at full quality is well above 15 MiB.
        QImage noise(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator generator(7);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = 0xFF000000u | (generator.generate() & 0xFFFFFFu);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(noise.save(&buffer, "JPEG", 100));
        QVERIFY(bytes.size() > kPresentationImageLimit);

        SlidesFixture f;
        // A running event loop, not a polling wait: the fake service reads the body as it comes.
        melodeck::test::await(f.uploads().addFile(picked(u"Poster.jpeg"_s, bytes), false));
        melodeck::test::await(f.uploads().saveLayout());
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QCOMPARE(sent.size(), 1);
        // Recompression writes the extension jpg, so the file name changes from .jpeg while the
        // slide's name stays Poster.
        QVERIFY(sent[0].body.contains("filename=\"Poster.jpg\""));
        // The limit applies to the picture alone; 4096 bytes are allowed for the other form fields
        // and the multipart headers around it.
        QVERIFY(sent[0].body.size() < kPresentationImageLimit + 4096);
        QCOMPARE(f.uploadedNames(), QStringList{u"Poster"_s});
    }

    void aDeletedSlidesFileIsNotUploaded()
    {
        SlidesFixture f;
        QVERIFY(!settle(f.uploads().addFile(picked(u"Stage.jpg"_s), false)).error);
        QVERIFY(!settle(f.uploads().addFile(picked(u"Choir.jpg"_s), false)).error);
        const qint64 deleted = f.slideIds().first();
        f.presentation().removeCustomSlideById(deleted);
        // Removing the slide drops its waiting file at once, not at the next save, so the upload
        // never has to look for a slide that is gone.
        QVERIFY(!f.uploads().state().itemFor(deleted));
        QCOMPARE(f.uploads().state().items.size(), 1);
        QVERIFY(!settle(f.uploads().saveLayout()).error);
        QCOMPARE(f.uploadedNames(), QStringList{u"Choir"_s});
    }

    void aLostOrganisationDropsTheWaitingFiles()
    {
        SlidesFixture f;
        QVERIFY(!settle(f.uploads().addFile(picked(u"Stage.jpg"_s), false)).error);
        QVERIFY(f.uploads().hasPendingFiles());
        // The arguments are organization 3 and set list 5, the pair this fixture's uploads belong
        // to. The call comes from outside the upload controller, as it does when access to the
        // organization ends.
        f.container().read(presentationMediaCleanupPortProvider)->invalidateMediaUpload(3, 5);
        QVERIFY(!f.uploads().hasPendingFiles());
    }

    void nothingIsAddedWhileALayoutSaveRuns()
    {
        SlidesFixture f;
        QVERIFY(!settle(f.uploads().addFile(picked(u"Stage.jpg"_s), false)).error);
        // The delay keeps the first save running long enough for the calls below to meet it.
        f.service.on(
            u"POST"_s, u"/organization/3/media"_s,
            FakeReply::json(200, envelope(PresentationFixture::mediaJson(40))).after(300ms));
        // Started without waiting for its end, unlike settle, so that the test can act while the
        // save is under way.
        const auto saving = start(f.uploads().saveLayout());
        QVERIFY(f.waitUntil([&] { return f.uploads().isSaving(); }));
        // A second save shares the running one.
        const auto joined = start(f.uploads().saveLayout());
        // Adding during a save is ignored without an error, so the slide count is the only sign.
        // The single POST and PUT below show that the second save did not repeat the first.
        QVERIFY(!settle(f.uploads().addFile(picked(u"Choir.jpg"_s), false)).error);
        QCOMPARE(f.slides().size(), 1);
        QVERIFY(f.waitUntil([&] { return saving->finished && joined->finished; }));
        QVERIFY(!saving->error && !joined->error);
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 1);
        QCOMPARE(f.service.count(u"PUT"_s, u"/setlist/5/media"_s), 1);
    }

    void aVideoWaitsWithItsPathAndIsFollowedThroughProcessing()
    {
        SlidesFixture f;
        QTemporaryDir folder;
        const QString path = writtenFile(folder, u"Intro.mov"_s, QByteArray(2048, 'v'));
        Json processed = PresentationFixture::mediaJson(40, "video");
        processed["duration_seconds"] = 12.5;
        f.service.on(u"GET"_s, u"/organization/3/media/40"_s,
                     FakeReply::json(200, envelope(processed)));
        // A video carries a path instead of bytes, so its content is not held in memory while it
        // waits. The body check below shows that it is read from the file for the upload.
        QVERIFY(!settle(f.uploads().addFile({.name = u"Intro"_s,
                                             .filename = u"Intro.mov"_s,
                                             .bytes = std::nullopt,
                                             .path = path},
                                            false))
                     .error);
        QCOMPARE(f.slides().first().videoPath(), path);
        QVERIFY(!settle(f.uploads().saveLayout()).error);
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QVERIFY(sent[0].body.contains("Content-Type: video/quicktime"));
        QVERIFY(sent[0].body.contains(QByteArray(2048, 'v')));
        QVERIFY(f.slides().first().media()->isProcessing());
        // After the upload the service is still processing the video, so the media is asked for
        // again after a second on the clock. The processed reply then ends the processing state
        // and supplies the duration.
        f.clock().advance(1s);
        QVERIFY(f.waitUntil([&] { return !f.slides().first().media()->isProcessing(); }));
        QCOMPARE(f.slides().first().media()->durationSeconds().value_or(0.0), 12.5);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("failure");
        // Apart from the missing rights this file would be accepted, so the row shows that the
        // right to edit is checked. The other rows grant it and break one condition each.
        QTest::newRow("no rights") << false << u"Stage.jpg"_s << false << QByteArray("x")
                                   << u"presentation.media_read_only"_s;
        QTest::newRow("pdf without the document flag")
            << true << u"Set.pdf"_s << false << QByteArray("x")
            << u"presentation.media_invalid_type"_s;
        QTest::newRow("video without a path") << true << u"Clip.webm"_s << false << QByteArray("x")
                                              << u"presentation.media_request_failed"_s;
        QTest::newRow("empty document")
            << true << u"Set.pdf"_s << true << QByteArray() << u"presentation.media_empty"_s;
        QTest::newRow("unreadable image") << true << u"Stage.jpg"_s << false << QByteArray()
                                          << u"presentation.background_image_unreadable"_s;
    }

    void refusals()
    {
        QFETCH(bool, canEdit);
        QFETCH(QString, fileName);
        QFETCH(bool, document);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, failure);
        SlidesFixture f(canEdit);
        const auto added = settle(f.uploads().addFile(picked(fileName, bytes), document));
        QCOMPARE(failureText(added.error), failure);
        // A refusal leaves nothing behind: a slide shown early must be gone again, and no file may
        // wait for the next save.
        QVERIFY(f.slides().isEmpty());
        QVERIFY(!f.uploads().hasPendingFiles());
    }
};

// No GUI application is started: QImage can encode and decode without one, and no window is opened
// here.
QTEST_GUILESS_MAIN(PresentationSlideUploadsTest)
#include "test_presentation_slide_uploads.moc"
