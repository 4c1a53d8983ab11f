/*
 * Runs the media repository, the slideshow controller and the background image controller against
 * scripted HTTP replies. A test sets what the service will answer, starts a task and waits for it,
 * then compares the returned value, the draft slides and the requests recorded. The slideshow GET
 * takes its answer from a fixture member, so changing that member between two loads stands for an
 * edit made elsewhere. Failures come back as a stored exception pointer, which a test checks,
 * rethrows or turns into display text.
 */
#include "core/state_error.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/presentation_media/application/presentation_background_images_controller.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_errors.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/platform/presentation_image_preparation.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "presentation_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

const QString slideshowPath = u"/setlist/5/media"_s;
// The 5 repeats the set list id in slideshowPath. If the two differed, the controller's requests
// would miss the reply registered in the fixture.
const PresentationSetlistKey kKey{PresentationFixture::organizationId, 5};

Json items(std::initializer_list<Json> list)
{
    // Starting from an explicit array matters for an empty list: a default Json is null, and with
    // nothing appended the envelope would carry null instead of [].
    Json array = Json::array();
    for (const Json &item : list)
        array.push_back(item);
    return envelope(array);
}

struct MediaFixture : PresentationFixture
{
    Json remoteSlideshow = items({});

    MediaFixture() : PresentationFixture(presentationMediaProviderOverrides())
    {
        // The handler captures this and reads remoteSlideshow when a request arrives, so a list
        // assigned after construction is what the next GET returns. The fixture must therefore not
        // be copied or moved.
        service.on(u"GET"_s, slideshowPath, [this](const RecordedRequest &) {
            return FakeReply::json(200, remoteSlideshow);
        });
        // The callback is empty because the subscription is wanted for itself: it keeps the
        // controller's provider listened to between the separate calls of a test.
        kept = container().listen(presentationMediaControllerProvider(kKey),
                                  [](const auto &, const auto &) {});
    }
    PresentationMediaController &controller()
    {
        return container().notifier(presentationMediaControllerProvider(kKey));
    }
    std::shared_ptr<PresentationMediaRepository> repository()
    {
        return container().read(presentationMediaRepositoryProvider);
    }
    // Gives the draft's keys in slide order. A media slide yields its id, as in media:12, while a
    // countdown yields plain countdown, so two countdowns show up as two equal strings.
    QStringList keys()
    {
        return presentationSlideshowKeys(presentation().state().draftCustomSlides());
    }
    // The draft lives in the presentation controller and the state it is compared with in the
    // media controller, so the draft has to be passed in.
    bool hasChanges()
    {
        return controller().state().hasChanges(presentation().state().draftCustomSlides());
    }

    // As a member of the derived struct it is released before the base part of the fixture is torn
    // down.
    Subscription kept;
};

} // namespace

// The media resources and the set-list slideshow controller against the fake service.
class PresentationMediaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three items arrive out of order and two come out: media 12 at position 1 ahead of the
    // countdown at position 2.
    void slideshowRepliesAreReadAndSorted()
    {
        MediaFixture f;
        // An item without a type is still read, and its key below shows that it was taken as media
        // 12.
        Json untyped = PresentationFixture::slideshowItemJson(2, 1, 12);
        untyped.erase("type");
        // The poll has position 0 and would come first if it were kept. The size of 2 shows that
        // an unknown type is skipped without failing the read.
        Json poll = PresentationFixture::slideshowItemJson(3, 0, std::nullopt);
        poll["type"] = "poll";
        f.remoteSlideshow =
            items({PresentationFixture::slideshowItemJson(1, 2, std::nullopt), untyped, poll});
        const auto read = valueOf(settle(f.repository()->getSlideshow(5)));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).key(), u"media:12"_s);
        QCOMPARE(read.at(1).key(), u"countdown"_s);

        // An item built for media 12 but with null media fails the whole read, whereas the unknown
        // type above costs just its own item.
        Json broken = PresentationFixture::slideshowItemJson(4, 0, 12);
        broken["media"] = nullptr;
        f.remoteSlideshow = items({broken});
        const auto failed = settle(f.repository()->getSlideshow(5));
        QVERIFY(failed.error);
    }

    // The replies are pending, pending, done, so the wait has to send three GETs. The limit of 20
    // steps makes a wait that does not end fail at the checks after the loop instead of hanging
    // the run.
    void processingIsPolledUntilDone()
    {
        MediaFixture f;
        f.service.onSequence(
            u"GET"_s, u"/organization/3/media/12"_s,
            {FakeReply::json(200, envelope(PresentationFixture::mediaJson(12, "video", "pending"))),
             FakeReply::json(200, envelope(PresentationFixture::mediaJson(12, "video", "pending"))),
             FakeReply::json(200, envelope(PresentationFixture::mediaJson(12, "video", "done")))});
        const MediaResponse pending =
            MediaResponse::fromJson(PresentationFixture::mediaJson(12, "video", "pending"));
        // Started and not settled, because the clock has to move while the task is suspended
        // between two polls.
        const auto outcome = start(f.repository()->waitForProcessing(3, pending));
        for (int step = 0; step < 20 && !outcome->finished; ++step) {
            // Counted before the clock moves, so the wait below can tell a request caused by this
            // second from the earlier ones.
            const int asked = f.service.count(u"GET"_s, u"/organization/3/media/12"_s);
            f.clock().advance(1s);
            // The result is ignored on purpose: in a second where no poll falls due, the wait runs
            // to its limit and the loop goes on.
            f.waitUntil(
                [&] {
                    return outcome->finished ||
                           f.service.count(u"GET"_s, u"/organization/3/media/12"_s) > asked;
                },
                300);
            // Gives the reply a chance to reach the waiting task before another second passes.
            f.settle();
        }
        // The loop can also end by running out of steps, so the task must be known to have
        // finished before its value is dereferenced.
        QVERIFY(f.waitUntil([&] { return outcome->finished; }));
        QCOMPARE(outcome->value->processingStatus(), u"done"_s);
        QCOMPARE(f.service.count(u"GET"_s, u"/organization/3/media/12"_s), 3);

        // Media 13 needs no waiting, so it comes back as it was passed in and no GET is sent for
        // it.
        const MediaResponse done = MediaResponse::fromJson(PresentationFixture::mediaJson(13));
        QCOMPARE(valueOf(settle(f.repository()->waitForProcessing(3, done))).id(), 13);
        QCOMPARE(f.service.count(u"GET"_s, u"/organization/3/media/13"_s), 0);
    }

    // The service answers pending for good, which leaves the time limit as the way out of the
    // wait. The 200 steps of one second leave room beyond the 120 seconds expected.
    void processingGivesUpAfterTwoMinutes()
    {
        MediaFixture f;
        f.service.on(
            u"GET"_s, u"/organization/3/media/12"_s,
            FakeReply::json(200, envelope(PresentationFixture::mediaJson(12, "video", "pending"))));
        const MediaResponse pending =
            MediaResponse::fromJson(PresentationFixture::mediaJson(12, "video", "pending"));
        const auto outcome = start(f.repository()->waitForProcessing(3, pending));
        // A second at a time: a request started inside a long jump would time out in it.
        const QDateTime started = f.now();
        for (int step = 0; step < 200 && !outcome->finished; ++step) {
            const int asked = f.service.count(u"GET"_s, u"/organization/3/media/12"_s);
            f.clock().advance(1s);
            f.waitUntil(
                [&] {
                    return outcome->finished ||
                           f.service.count(u"GET"_s, u"/organization/3/media/12"_s) > asked;
                },
                300);
            f.settle();
        }
        // Guards against giving up too early. It is a lower bound because the task may notice the
        // limit some time after it has passed.
        QVERIFY(started.secsTo(f.now()) >= 120);
        QVERIFY(f.waitUntil([&] { return outcome->finished; }));
        // Checked first because rethrow_exception must not be given a null pointer.
        QVERIFY(outcome->error);
        try {
            std::rethrow_exception(outcome->error);
        } catch (const PresentationMediaTimeoutError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Media processing did not finish."_s);
            QCOMPARE(error.duration(), Milliseconds(120s));
        }
    }

    // The first POST is answered with 401, the refresh hands out a new token, and the second POST
    // carries it and gets media 20. Both requests must hold a complete form.
    void anUploadRebuildsItsFormAfterATokenRefresh()
    {
        MediaFixture f;
        // The expiry is counted from the fixture's clock, 7200 seconds ahead, so the new token is
        // still valid when the upload is repeated.
        const QString fresh = jwtExpiringAt(f.now().addSecs(7200), u"new"_s);
        // The reply depends on the token header, so the upload cannot succeed until the refreshed
        // token is really in use. The token is captured by value because the handler is kept by
        // the fixture, which outlives this later local.
        f.service.on(
            u"POST"_s, u"/organization/3/media"_s, [fresh](const RecordedRequest &request) {
                if (QString::fromUtf8(request.header("token")) == fresh)
                    return FakeReply::json(200, envelope(PresentationFixture::mediaJson(20)));
                return FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}});
            });
        f.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                     FakeReply::json(200, envelope(Json{{"access_token", fresh.toStdString()},
                                                        {"refresh_token", "refresh-2"}})));
        const auto uploaded = settle(f.repository()->upload(3, {.bytes = QByteArray("JPEG-BYTES"),
                                                                .clientUploadId = u"c-1"_s,
                                                                .fileName = u"stage.JPG"_s,
                                                                .name = u"Stage"_s}));
        QCOMPARE(valueOf(uploaded).id(), 20);
        const auto sent = f.service.requests(u"POST"_s, u"/organization/3/media"_s);
        QCOMPARE(sent.size(), 2);
        // Going through both requests is the point: a form already used up by the first attempt
        // would leave the second without its file bytes.
        for (const RecordedRequest &request : sent) {
            const QByteArray body = request.body;
            QVERIFY(body.contains("JPEG-BYTES"));
            // The two text fields are expected ahead of the file part, in the order name,
            // client_upload_id, file.
            QVERIFY(body.indexOf("name=\"name\"") < body.indexOf("name=\"client_upload_id\""));
            QVERIFY(body.indexOf("name=\"client_upload_id\"") < body.indexOf("name=\"file\""));
            // The upper-case extension of stage.JPG still has to give the JPEG type.
            QVERIFY(body.contains("Content-Type: image/jpeg"));
        }

        // The heic file is refused before anything is sent: the POST count below stays at the 2
        // left by the first upload.
        const auto refused = settle(f.repository()->upload(3, {.bytes = QByteArray("x"),
                                                               .clientUploadId = u"c-2"_s,
                                                               .fileName = u"scan.heic"_s,
                                                               .name = u"Scan"_s}));
        QVERIFY(refused.error);
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/media"_s), 2);
    }

    // The draft holds an unsaved countdown when media 12 appears on the service. Neither side may
    // silently win, so saving stays blocked until the overwrite is accepted.
    void aRemoteChangeDuringLocalEditsIsAConflict()
    {
        MediaFixture f;
        f.remoteSlideshow = items({PresentationFixture::slideshowItemJson(1, 0, std::nullopt)});
        static_cast<void>(settle(f.controller().load(true)));
        QVERIFY(f.controller().isLoaded());
        QCOMPARE(f.keys(), QStringList{u"countdown"_s});
        QVERIFY(!f.hasChanges());

        f.presentation().addCountdownCustomSlide();
        QVERIFY(f.hasChanges());
        f.remoteSlideshow = items({PresentationFixture::slideshowItemJson(1, 0, std::nullopt),
                                   PresentationFixture::slideshowItemJson(2, 1, 12)});
        // The refresh itself succeeds. The clash is reported through the flag, and the draft keeps
        // its two countdowns instead of taking in media 12.
        QVERIFY(!settle(f.controller().refreshRemote()).error);
        QVERIFY(f.controller().hasRemoteConflict());
        QCOMPARE(f.keys(), (QStringList{u"countdown"_s, u"countdown"_s}));

        // This PUT would succeed if it were sent, so the count of 0 shows that the refusal comes
        // from the controller and not from the service.
        f.service.on(u"PUT"_s, slideshowPath, FakeReply::json(200, items({})));
        const auto refused = settle(f.controller().save());
        QVERIFY(refused.error);
        QCOMPARE(f.service.count(u"PUT"_s, slideshowPath), 0);
        // Lifts the block for the save that follows, which then sends the one PUT counted below.
        f.controller().acceptRemoteOverwrite();
        QVERIFY(!settle(f.controller().save()).error);
        QCOMPARE(f.service.count(u"PUT"_s, slideshowPath), 1);
        QVERIFY(!f.controller().hasRemoteConflict());
    }

    // The service refuses media 5 and 9 by id. Those two slides leave the draft, while media 12
    // and the local countdown stay in their order.
    void mediaOfAnotherOrganisationIsDropped()
    {
        MediaFixture f;
        f.remoteSlideshow = items({PresentationFixture::slideshowItemJson(1, 0, 5),
                                   PresentationFixture::slideshowItemJson(2, 1, 9),
                                   PresentationFixture::slideshowItemJson(3, 2, 12)});
        static_cast<void>(settle(f.controller().load(true)));
        QCOMPARE(f.keys(), (QStringList{u"media:5"_s, u"media:9"_s, u"media:12"_s}));
        // Gives the save a change to send, and shows afterwards that a local slide survives the
        // clean-up.
        f.presentation().addCountdownCustomSlide();
        f.service.on(u"PUT"_s, slideshowPath,
                     FakeReply::json(422, Json{{"code", "SETLIST_MEDIA_WRONG_ORG"},
                                               {"detail", "wrong"},
                                               {"params", {{"media_ids", {5, 9}}}}}));
        // Dropping the refused slides does not turn this save into a success: the error is
        // returned and also kept in the state, while the slideshow still counts as loaded.
        const auto failed = settle(f.controller().save());
        QVERIFY(failed.error);
        QCOMPARE(f.keys(), (QStringList{u"media:12"_s, u"countdown"_s}));
        QVERIFY(f.controller().state().error);
        QVERIFY(f.controller().isLoaded());
    }

    void aSlideWaitingForItsUploadBlocksTheSave()
    {
        MediaFixture f;
        static_cast<void>(settle(f.controller().load(true)));
        // This slide is added from local image data and has no uploaded media behind it, yet it
        // already counts as a change.
        f.presentation().addDocumentImageCustomSlide(u"page.png"_s, u"iVBO"_s, u"image/png"_s);
        QVERIFY(f.hasChanges());
        // No PUT is scripted here. The refusal has to be the controller's own StateError and not a
        // failure reported by the service.
        const auto refused = settle(f.controller().save());
        try {
            std::rethrow_exception(refused.error);
        } catch (const StateError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     u"Local media must be uploaded before saving."_s);
        }
    }

    void deletedMediaLeavesTheSavedSlideshow()
    {
        MediaFixture f;
        f.remoteSlideshow = items({PresentationFixture::slideshowItemJson(1, 0, 12),
                                   PresentationFixture::slideshowItemJson(2, 1, std::nullopt)});
        static_cast<void>(settle(f.controller().load(true)));
        // The slide has to leave both the draft and the saved side. If just the draft lost it,
        // hasChanges would report an edit that nobody made.
        f.controller().mediaDeleted(12);
        QCOMPARE(f.keys(), QStringList{u"countdown"_s});
        QVERIFY(!f.hasChanges());
    }

    void oneBackgroundUploadAtATime()
    {
        MediaFixture f;
        const Json image{
            {"id", 30}, {"organization_id", 3}, {"name", "Sky"}, {"public_url", "http://files/30"}};
        // The delay keeps the first upload running long enough for the second one to be started
        // during it.
        f.service.on(u"POST"_s, u"/organization/3/background-images"_s,
                     FakeReply::json(200, envelope(image)).after(300ms));
        // Declared before the subscription whose callback writes to it, so it outlives that
        // callback.
        bool busy = false;
        const Subscription watching = f.container().listen(
            organizationMediaBusyProvider(3), [&](const auto &, bool next) { busy = next; }, true);
        QVERIFY(!busy);
        // The panel's grid holds its controller.
        const Subscription grid =
            f.container().listen(presentationBackgroundImagesControllerProvider({3, 0}),
                                 [](const auto &, const auto &) {});
        auto &panel =
            f.container().notifier(presentationBackgroundImagesControllerProvider({3, 0}));
        const auto first =
            start(panel.upload(QByteArray("PNG"), std::nullopt, u"sky.png"_s, u"Sky"_s));
        // The second upload must start after the organisation is marked busy, since that overlap
        // is what is being tested.
        QVERIFY(f.waitUntil([&] { return busy; }));
        const auto second =
            settle(panel.upload(QByteArray("PNG"), std::nullopt, u"sea.png"_s, u"Sea"_s));
        // Being turned away is an ordinary result and not an error: the value is present and
        // false. Presence is tested first because an empty optional must not be dereferenced.
        QVERIFY(second.value && !*second.value);
        QVERIFY(f.waitUntil([&] { return first->finished; }));
        QVERIFY(*first->value);
        // One POST for two calls: the refused upload did not reach the service.
        QCOMPARE(f.service.count(u"POST"_s, u"/organization/3/background-images"_s), 1);
        QVERIFY(f.waitUntil([&] { return !busy; }));
    }

    void deletingTheShownImageSelectsTheNextOne()
    {
        MediaFixture f;
        QList<BackgroundImageResponse> shown;
        // Ids start at 1, so the image at index 1 has id 2, the one selected and deleted below.
        for (qint64 id = 1; id <= 4; ++id)
            shown.append(BackgroundImageResponse::fromJson(Json{{"id", id},
                                                                {"organization_id", 3},
                                                                {"name", "Image"},
                                                                {"public_url", "http://files/i"}}));
        f.service.on(u"DELETE"_s, u"/organization/3/background-images/2"_s,
                     FakeReply::json(200, envelope(nullptr)));
        f.presentation().selectOrganizationBackgroundImage(shown.at(1));
        const Subscription grid =
            f.container().listen(presentationBackgroundImagesControllerProvider({3, 5}),
                                 [](const auto &, const auto &) {});
        auto &images =
            f.container().notifier(presentationBackgroundImagesControllerProvider({3, 5}));
        // The images are passed in the order shown, which settles what comes next: with id 2 gone
        // from index 1, the selection moves on to id 3, not back to id 1.
        const auto deleted = settle(images.deleteImage(shown.at(1), shown));
        QVERIFY(deleted.value && *deleted.value);
        QCOMPARE(f.presentation().state().activeRenderableStyle().uploadedBackgroundImageId(), 3);
        // The deletion mark must be cleared again, or the image would still count as being
        // deleted.
        QCOMPARE(images.state().deletingImageId, std::nullopt);
    }

    void mediaFailuresShowTheirText()
    {
        MediaFixture f;
        const TextLookup lookup = appTextLookup();
        // The placeholder makes a missing message visible in a comparison and keeps it distinct
        // from any real text.
        const auto messageOf = [&](std::exception_ptr failure) {
            return presentationMediaErrorMessage(failure, lookup).value_or(u"(nothing)"_s);
        };
        QCOMPARE(messageOf(std::make_exception_ptr(
                     PresentationMediaUploadException(u"presentation.media_too_many"_s))),
                 u"This set list holds as many media files as it can."_s);
        QCOMPARE(messageOf(std::make_exception_ptr(PresentationBackgroundImageCompressionException(
                     u"presentation.background_compression_failed"_s))),
                 u"This image could not be made small enough to upload."_s);
        // Registers the GET again with the given code and returns the error alone. Listing the
        // library merely carries the failure here; the text depends on the code.
        const auto refusal = [&](const char *code) {
            f.service.on(u"GET"_s, u"/organization/3/media"_s,
                         FakeReply::json(422, Json{{"code", code}, {"detail", "no"}}));
            return settle(f.repository()->listLibrary(3)).error;
        };
        // This code is meant to give no message at all, unlike the unknown exception at the end,
        // which falls back to a general text.
        QCOMPARE(messageOf(refusal("SETLIST_MEDIA_INVALID_ITEM")), u"(nothing)"_s);
        f.service.on(u"GET"_s, u"/organization/3/media"_s,
                     FakeReply::json(403, Json{{"code", "ORG_INSUFFICIENT_PERMISSIONS"}}));
        QCOMPARE(messageOf(settle(f.repository()->listLibrary(3)).error),
                 u"You can view this media but not change it."_s);
        QCOMPARE(messageOf(std::make_exception_ptr(std::runtime_error("odd"))),
                 u"The media file could not be uploaded or removed. Please try again."_s);
    }
};

// Runs on a QCoreApplication, since no window is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(PresentationMediaTest)
#include "test_presentation_media.moc"
