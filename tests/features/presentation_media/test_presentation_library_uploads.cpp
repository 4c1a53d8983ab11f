/*
 * Runs the media library's upload controller against a fake service and compares three things: the
 * upload cards in its state, the library list, and the requests sent. Cards have negative ids
 * counting down from -1, while stored media have the service's ids, which start at 40 here;
 * itemIdsByMediaId links the two. A card leaves `items` once its upload is through, but keeps its
 * place in `itemOrder`. LibraryUploadFixture holds subscriptions to the controller and the list,
 * so both keep their state between calls.
 */
#include "core/api_error_message.h"
#include "features/presentation_media/application/presentation_media_library_upload_controller.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "upload_fixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

using Phase = PresentationLibraryUploadPhase;

struct LibraryUploadFixture : UploadFixture
{
    using UploadFixture::UploadFixture;

    PresentationMediaLibraryUploadController &uploads()
    {
        if (!m_kept)
            m_kept = container().listen(presentationMediaLibraryUploadProvider(organizationId),
                                        [](const auto &, const auto &) {});
        return container().notifier(presentationMediaLibraryUploadProvider(organizationId));
    }
    // The library list, held as the panel holds it.
    QList<qint64> libraryIds()
    {
        if (!m_library)
            m_library = container().listen(organizationMediaProvider(organizationId),
                                           [](const auto &, const auto &) {});
        // Waits out a refresh as well as a first load: after an invalidate the provider may still
        // hold the old list, and reading it then would compare stale ids.
        waitUntil([&] {
            const auto list = container().read(organizationMediaProvider(organizationId));
            return list.hasValue() && !list.isLoading() && !list.isRefreshing();
        });
        QList<qint64> ids;
        for (const MediaResponse &media :
             container().read(organizationMediaProvider(organizationId)).value())
            ids.append(media.id());
        return ids;
    }
    // Works only while the card is in `items`, thus for one that is still running or has failed;
    // an uploaded card has left it and there would be nothing to dereference.
    Phase phaseOf(qint64 itemId) { return uploads().state().item(itemId)->phase; }

    Subscription m_kept;
    Subscription m_library;
};

} // namespace

// The media library's uploads against the fake service: images, documents page by page with
// retries, videos followed through their processing, the refusals and the busy state.
class PresentationLibraryUploadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imagesBecomeLibraryItemsInTheirCardsPlaces()
    {
        LibraryUploadFixture f;
        // The list already holds 40, the id the first upload will be given, so that the
        // replacement in place can be told from an append.
        f.service.on(
            u"GET"_s, u"/organization/3/media"_s,
            FakeReply::json(200, envelope(Json::array({PresentationFixture::mediaJson(40),
                                                       PresentationFixture::mediaJson(7)}))));
        QCOMPARE(f.libraryIds(), (QList<qint64>{40, 7}));
        // Media 40 is uploaded again under its own id: replaced in place; 41 is appended.
        QVERIFY(!settle(f.uploads().addFile(picked(u"Stage.JPG"_s), false)).error);
        QVERIFY(!settle(f.uploads().addFile(picked(u"Choir.png"_s), false)).error);
        QCOMPARE(f.libraryIds(), (QList<qint64>{40, 7, 41}));
        const PresentationLibraryUploadState &state = f.uploads().state();
        QVERIFY(state.items.isEmpty());
        // Files added one by one go to the front: -2, the later one, stands before -1.
        QCOMPARE(state.itemOrder, (QList<qint64>{-2, -1}));
        QCOMPARE(state.itemIdsByMediaId.value(40), -1);
        QCOMPARE(state.itemIdsByMediaId.value(41), -2);
        QVERIFY(!state.isBusy);

        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        // The media name drops the extension, while the multipart file name keeps the picked
        // spelling. The content type is found although "JPG" is in capitals.
        QCOMPARE(f.uploadedNames(), (QStringList{u"Stage"_s, u"Choir"_s}));
        QVERIFY(sent[0].body.contains("filename=\"Stage.JPG\""));
        QVERIFY(sent[0].body.contains("Content-Type: image/jpeg"));
        const QString clientId = UploadFixture::formField(sent[0], "client_upload_id");
        // A random (version 4) id is made for each new upload; the two files must not share one,
        // or they could be taken for the same upload.
        QCOMPARE(QUuid(clientId).version(), QUuid::Random);
        QVERIFY(clientId != UploadFixture::formField(sent[1], "client_upload_id"));
    }

    void aFailedPageDoesNotStopTheOthers()
    {
        LibraryUploadFixture f;
        // Refusing the middle page shows both that the earlier one is kept and that the later one
        // is still sent.
        f.refuse = [](const QString &name) { return name == u"Set - Page 2"_s; };
        const auto added = settle(f.uploads().addFile(picked(u"Set.pdf"_s, "%PDF-1.7"), true));
        QVERIFY(added.error);
        QCOMPARE(apiErrorCode(added.error), u"UPLOAD_FAILED"_s);
        QCOMPARE(f.uploadedNames(),
                 (QStringList{u"Set - Page 1"_s, u"Set - Page 2"_s, u"Set - Page 3"_s}));
        // The document's card became page 1 (uploaded), pages 2 and 3 follow it in order.
        const PresentationLibraryUploadState &state = f.uploads().state();
        // Pages keep reading order, unlike files added separately, where the newest comes first.
        QCOMPARE(state.itemOrder, (QList<qint64>{-1, -2, -3}));
        QCOMPARE(state.items.size(), 1);
        QCOMPARE(state.items[0].itemId, -2);
        QCOMPARE(state.items[0].phase, Phase::failed);
        QCOMPARE(state.items[0].extension, u"png"_s);
        // The rendered page stays with the failed card, which is what lets a retry send it without
        // opening the document again.
        QVERIFY(state.items[0].previewBytes->startsWith("PNG-page-2"));
        QCOMPARE(state.itemIdsByMediaId.value(40), -1);
        // The refused page used up no media id: page 1 became 40 and page 3 became 41.
        QCOMPARE(state.itemIdsByMediaId.value(41), -3);
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        // The file part has the fixed name page.png; the page number travels in the media name
        // alone.
        QVERIFY(sent[1].body.contains("filename=\"page.png\""));
        QVERIFY(sent[1].body.contains("Content-Type: image/png"));

        f.refuse = [](const QString &) { return false; };
        QVERIFY(!settle(f.uploads().retry(-2)).error);
        QCOMPARE(f.uploadedNames().size(), 4);
        QCOMPARE(f.uploadedNames().last(), u"Set - Page 2"_s);
        // A retry sends the same client upload id, so the service keeps one item.
        const auto retried = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        // Index 1 is the refused page 2 and index 3 its retry, the fourth request in all.
        QCOMPARE(UploadFixture::formField(retried[3], "client_upload_id"),
                 UploadFixture::formField(retried[1], "client_upload_id"));
        QVERIFY(f.uploads().state().items.isEmpty());
        // Still the one rendering from the first add, so the retry used the kept page.
        QCOMPARE(f.importer->calls, 1);
    }

    void aDocumentThatFailsToRenderIsRenderedAgainOnRetry()
    {
        auto script = std::make_shared<ImportScript>();
        // The first rendering fails and the next gives two pages.
        script->failures = 1;
        script->pages = 2;
        LibraryUploadFixture f(true, script);
        // Only the last suffix is cut off, so "Intro.final.PDF" yields pages named "Intro.final -
        // Page 1" and so on; the capitals do not keep it from being accepted as a PDF.
        const auto added = settle(f.uploads().addFile(picked(u"Intro.final.PDF"_s, "%PDF"), true));
        QCOMPARE(failureText(added.error), u"The PDF cannot be read"_s);
        QCOMPARE(f.uploads().state().items.size(), 1);
        // With no pages to split into, the document keeps its single card and its own extension.
        QCOMPARE(f.uploads().state().items[0].extension, u"pdf"_s);
        QCOMPARE(f.phaseOf(-1), Phase::failed);
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 0);

        QVERIFY(!settle(f.uploads().retry(-1)).error);
        // Here there was no page to keep, so the retry has to go through the importer again, in
        // contrast to a failed page upload.
        QCOMPARE(script->calls, 2);
        QCOMPARE(f.uploadedNames(),
                 (QStringList{u"Intro.final - Page 1"_s, u"Intro.final - Page 2"_s}));
        // Card -1 is reused for page 1, and page 2 gets the next free id.
        QCOMPARE(f.uploads().state().itemOrder, (QList<qint64>{-1, -2}));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        // The file itself is acceptable in this row, so the missing right is the sole reason for
        // the refusal.
        QTest::newRow("no rights") << false << u"Stage.jpg"_s << false << QByteArray("x")
                                   << u"presentation.media_read_only"_s;
        QTest::newRow("unknown type") << true << u"Scan.heic"_s << false << QByteArray("x")
                                      << u"presentation.media_invalid_type"_s;
        QTest::newRow("no extension") << true << u"Scan"_s << false << QByteArray("x")
                                      << u"presentation.media_invalid_type"_s;
        // A png is fine as an image; it is the document flag that makes it the wrong type.
        QTest::newRow("document not a pdf") << true << u"Stage.png"_s << true << QByteArray("x")
                                            << u"presentation.media_invalid_type"_s;
        QTest::newRow("empty document")
            << true << u"Set.pdf"_s << true << QByteArray() << u"presentation.media_empty"_s;
        // The file has bytes but no path, and a video is uploaded from its path.
        QTest::newRow("video without a path") << true << u"Clip.mp4"_s << false << QByteArray("x")
                                              << u"presentation.media_request_failed"_s;
    }

    void refusals()
    {
        QFETCH(bool, canEdit);
        QFETCH(QString, fileName);
        QFETCH(bool, document);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        LibraryUploadFixture f(canEdit);
        const auto added = settle(f.uploads().addFile(picked(fileName, bytes), document));
        QCOMPARE(failureText(added.error), key);
        // The refusal has to come before the network, and it must not leave the controller busy,
        // which would block the next add.
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 0);
        QVERIFY(!f.uploads().isBusy());
    }

    void documentPagesOverTheLimitAreRefused_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<qsizetype>("pageSize");
        QTest::addColumn<QString>("key");
        QTest::newRow("no page") << 0 << qsizetype(64) << u"presentation.document_import_empty"_s;
        // 15 MiB is 15 * 1024 * 1024 = 15'728'640 bytes, so this is the smallest size above it.
        QTest::newRow("page above 15 MiB")
            << 2 << qsizetype(15'728'641) << u"presentation.media_pdf_page_too_large"_s;
    }

    void documentPagesOverTheLimitAreRefused()
    {
        QFETCH(int, pages);
        QFETCH(qsizetype, pageSize);
        QFETCH(QString, key);
        auto script = std::make_shared<ImportScript>();
        script->pages = pages;
        script->pageSize = pageSize;
        LibraryUploadFixture f(true, script);
        const auto added = settle(f.uploads().addFile(picked(u"Set.pdf"_s, "%PDF"), true));
        QCOMPARE(failureText(added.error), key);
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 0);
        // The document was accepted and then failed on its pages, so its card stays in the list as
        // failed.
        QCOMPARE(f.phaseOf(-1), Phase::failed);
    }

    void aVideoKeepsItsLocalPreviewUntilProcessed()
    {
        LibraryUploadFixture f;
        QTemporaryDir folder;
        // Content that is easy to find again: the request body is searched for the same 4096
        // bytes, which shows that the file was read from its path in full.
        const QString path = writtenFile(folder, u"Intro.MOV"_s, QByteArray(4096, 'v'));
        Json processed = PresentationFixture::mediaJson(40, "video", "done");
        processed["thumbnail_url"] = "http://files/40.jpg";
        // The first look at the item finds it pending, the second finds it done and with a
        // thumbnail.
        f.service.onSequence(
            u"GET"_s, u"/organization/3/media/40"_s,
            {FakeReply::json(200, envelope(PresentationFixture::mediaJson(40, "video", "pending"))),
             FakeReply::json(200, envelope(processed))});
        // The list endpoint keeps answering with nothing, so when 40 shows up later it was put
        // there by the controller and not by a reload.
        f.service.on(u"GET"_s, u"/organization/3/media"_s,
                     FakeReply::json(200, envelope(Json::array())));
        QCOMPARE(f.libraryIds(), QList<qint64>{});

        QList<Phase> phases;
        const Subscription watching = f.container().listen(
            presentationMediaLibraryUploadProvider(UploadFixture::organizationId),
            [&](const auto &, const PresentationLibraryUploadState &next) {
                // Notes a phase only when it differs from the last one, since the state may change
                // several times within a phase. An empty list, as after the card has left, is
                // skipped.
                if (!next.items.isEmpty() &&
                    (phases.isEmpty() || phases.last() != next.items[0].phase))
                    phases.append(next.items[0].phase);
            });
        const auto added = settle(f.uploads().addFile(
            {.name = u"Intro"_s, .filename = u"Intro.MOV"_s, .bytes = std::nullopt, .path = path},
            false));
        QVERIFY(!added.error);
        QCOMPARE(phases, (QList<Phase>{Phase::uploading, Phase::processing}));
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QVERIFY(sent[0].body.contains("Content-Type: video/quicktime"));
        QVERIFY(sent[0].body.contains(QByteArray(4096, 'v')));
        // The add has returned while the service is still processing; until that ends the local
        // file serves as the preview.
        QCOMPARE(f.uploads().videoPreviewPath(40), path);
        QCOMPARE(f.libraryIds(), QList<qint64>{40});

        // Moves the fake clock a second at a time, at most three times, and settles after each so
        // that the reply is taken in before the next step. It stops as soon as the preview path is
        // gone.
        for (int second = 0; second < 3 && !f.uploads().videoPreviewPath(40).isEmpty(); ++second) {
            f.clock().advance(1s);
            f.settle();
        }
        QVERIFY(f.waitUntil([&] { return f.uploads().videoPreviewPath(40).isEmpty(); }));
        // The entry in the list was replaced by the processed one; a stale entry would have no
        // thumbnail.
        QCOMPARE(f.container()
                     .read(organizationMediaProvider(UploadFixture::organizationId))
                     .value()
                     .first()
                     .thumbnailUrl(),
                 u"http://files/40.jpg"_s);
    }

    void aVideoDeletedWhileProcessingStaysGone()
    {
        LibraryUploadFixture f;
        QTemporaryDir folder;
        const QString path = writtenFile(folder, u"Clip.mp4"_s, "clip");
        // This answer says "done" (the default status), so the follow-up brings a complete item
        // that could be put back into the list.
        f.service.on(u"GET"_s, u"/organization/3/media/40"_s,
                     FakeReply::json(200, envelope(PresentationFixture::mediaJson(40, "video"))));
        f.service.on(u"GET"_s, u"/organization/3/media"_s,
                     FakeReply::json(200, envelope(Json::array())));
        QCOMPARE(f.libraryIds(), QList<qint64>{});
        QVERIFY(!settle(f.uploads().addFile({.name = u"Clip"_s,
                                             .filename = u"Clip.mp4"_s,
                                             .bytes = std::nullopt,
                                             .path = path},
                                            false))
                     .error);
        QCOMPARE(f.libraryIds(), QList<qint64>{40});
        // The panel deletes it and reloads its list before the processing ends.
        f.uploads().forgetMedia(40);
        QCOMPARE(f.uploads().videoPreviewPath(40), QString());
        f.container().invalidate(organizationMediaProvider(UploadFixture::organizationId));
        QCOMPARE(f.libraryIds(), QList<qint64>{});
        f.clock().advance(1s);
        // The follow-up request still goes out after forgetMedia. Waiting for it matters: without
        // it the last check would pass before the late answer had a chance to bring 40 back.
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(u"GET"_s, u"/organization/3/media/40"_s) == 1; }));
        f.settle();
        QCOMPARE(f.libraryIds(), QList<qint64>{});
    }

    void aDroppedControllerCancelsItsUpload()
    {
        LibraryUploadFixture f;
        // The request is left hanging, so the controller is dropped with its upload surely under
        // way.
        f.service.on(u"POST"_s, u"/organization/3/media"_s, FakeReply::noAnswer());
        const auto adding = start(f.uploads().addFile(picked(u"Stage.jpg"_s), false));
        QVERIFY(f.waitUntil(
            [&] { return f.service.count(u"POST"_s, u"/organization/3/media"_s) == 1; }));
        // The organisation's access went: its controller is dropped.
        f.container().invalidate(presentationMediaLibraryUploadProvider(3));
        // The waiting caller has to be released with an error instead of hanging on the lost
        // request.
        QVERIFY(f.waitUntil([&] { return adding->finished; }));
        QVERIFY(adding->error);
        // Asking for the controller again finds no leftover card of the cancelled upload.
        QVERIFY(f.uploads().state().items.isEmpty());
    }

    void oneAddAtATimeAndTheOrganisationIsBusy()
    {
        LibraryUploadFixture f;
        // The delay keeps the first upload open long enough for the second add to arrive during
        // it.
        f.service.on(
            u"POST"_s, u"/organization/3/media"_s,
            FakeReply::json(200, envelope(PresentationFixture::mediaJson(40))).after(300ms));
        bool busy = false;
        const Subscription watching = f.container().listen(
            organizationMediaBusyProvider(UploadFixture::organizationId),
            [&](const auto &, bool next) { busy = next; }, true);
        QVERIFY(!busy);
        const auto first = start(f.uploads().addFile(picked(u"Stage.jpg"_s), false));
        QVERIFY(f.waitUntil([&] { return busy; }));
        // The second add is ignored without an error; the count of one request below shows that it
        // was not queued either.
        QVERIFY(!settle(f.uploads().addFile(picked(u"Choir.jpg"_s), false)).error);
        QVERIFY(f.waitUntil([&] { return first->finished; }));
        QVERIFY(!first->error);
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 1);
        QVERIFY(f.waitUntil([&] { return !busy; }));
    }
};

QTEST_GUILESS_MAIN(PresentationLibraryUploadsTest)
#include "test_presentation_library_uploads.moc"
