/*
 * Drives a fresh local service from two sides: raw requests through StandinClient, whose status,
 * code and body are compared, and the program's own repositories, upload controllers and media
 * cache, reached through a registry signed in to that same service. A request that one side builds
 * and the other refuses therefore fails a test. The tests share the client and two access tokens,
 * which init() makes anew, so seeded ids and counts hold at the start of each. The service answers
 * in the test's own thread, so a wait has to keep the event loop running.
 */
#include "await.h"
#include "fake_clock.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_library_upload_controller.h"
#include "features/presentation_media/application/presentation_media_upload_controller.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/data/presentation_settings_repository.h"
#include "models/api/presentation_background_template_response.h"
#include "organizations/data/organization_repository.h"
#include "standin_client.h"
#include "standin_registry.h"

#include "../../core/client_test_support.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::standin;
using namespace melodeck::standin::test;
using melodeck::test::settle;
using melodeck::test::valueOf;

namespace {

// It belongs to no organisation, so its slideshow cannot take library media.
constexpr qint64 campfireNight = 1;  // Mara's own
// Its venue decides the aspect ratio, which is why the ratio tests use this one.
constexpr qint64 sundayEvensong = 4; // the choir's, at St. Columba Church (venue 1)
// Without a venue it may hold a ratio of its own, and it has no presentation settings at the
// start.
constexpr qint64 choirRehearsal = 6; // the choir's, no venue
constexpr qint64 choir = 1;          // Mara owns it; Jonas may edit its set lists
constexpr qint64 band = 2;           // Jonas owns it; Mara only invited
constexpr qint64 stageImage = 1;     // seeded in the choir's library
// In MiB. The product with 1024 * 1024 is computed as int: 100 gives 104857600, and values from
// 2048 up would overflow.
constexpr int kVideoMiB = 100;

// Gives the bytes of a file built into the test program as a Qt resource.
QByteArray fixture(const QString &name)
{
    QFile file(u":/standin/fixtures/"_s + name);
    // qFatal ends the whole run. QVERIFY cannot be used here because it returns without a value,
    // and this function has to give one back.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("A fixture is missing");
    return file.readAll();
}

// Runs the task to its end, moving the registry's clock on for the pauses between PDF pages.
template <typename T>
melodeck::test::Outcome<T> settleMovingClock(melodeck::test::TestRegistry &registry,
                                             QCoro::Task<T> task)
{
    // Starts the task without waiting for it; the outcome it returns is filled in as the task
    // runs.
    const auto outcome = melodeck::test::start(std::move(task));
    // The clock moves on at each turn of the event loop, whose turns carry the replies.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            // The pauses are measured on the registry's fake clock, which stands still unless
            // moved, so without this the task would wait forever. Each poll moves it by 20 ms.
            registry.clock.advance(std::chrono::milliseconds(20));
            return outcome->finished;
        },
        10'000));
    // The result of the wait is dropped. After 10 seconds without an end the outcome comes back
    // with finished still false, so the caller has to check finished as well as error.
    return *outcome;
}

// Lists the "type" of each detailed error in the order the service sent them. An answer without
// such details, a success included, gives an empty list, so one comparison serves each row of
// settingsRefusals().
QStringList errorTypes(const Answer &answer)
{
    QStringList types;
    // The order of the checks matters: reading an absent key of a const Json is undefined, so each
    // level is confirmed before the next is opened.
    if (!answer.body.is_object() || !answer.body.contains("params") ||
        !answer.body["params"].contains("errors"))
        return types;
    for (const Json &error : answer.body["params"]["errors"])
        types.append(QString::fromStdString(error["type"].get<std::string>()));
    return types;
}

} // namespace

// The stand-in's presentation settings, media library and slideshows, checked as strictly as
// the service, the set-list socket's "setlist_updated", and the program's repositories
// against them (a 100 MiB video among them, streamed from its file).
class StandinPresentationTest : public QObject
{
    Q_OBJECT

private:
    // Owns the service of the running test, from init() to cleanup().
    std::unique_ptr<StandinClient> m_client;
    QString m_mara;
    QString m_jonas;

    // Sends the parts in the order given. The order is part of the contract: the service refuses
    // the name and the upload id the other way round.
    Answer upload(qint64 organization, const QList<FormPart> &parts, const QString &token)
    {
        return m_client->postForm(u"/organization/%1/media"_s.arg(organization), token, parts);
    }

    // The same path serves reading, patching and resetting; the method decides.
    QString settingsPath(qint64 setlist) const
    {
        return u"/setlist/%1/presentation-settings"_s.arg(setlist);
    }

private Q_SLOTS:
    // Called before each test and each data row, so an upload or setting made in one is gone in
    // the next.
    void init()
    {
        m_client = std::make_unique<StandinClient>();
        m_mara = m_client->accessToken(u"mara@melodeck.test"_s);
        m_jonas = m_client->accessToken(u"jonas@melodeck.test"_s);
    }

    void cleanup() { m_client.reset(); }

    // Settings are looked up key by key: first the set list's own, then the organisation's, then
    // the defaults. The test adds a level at a time, takes the lowest away again and watches
    // "source" and the merged values.
    void settingsFollowTheirLevels()
    {
        // Nothing has been saved yet, so the values are the defaults and the set list's own part
        // is null.
        const Answer initial = m_client->call("GET", settingsPath(choirRehearsal), m_mara);
        QCOMPARE(initial.status, 200);
        QVERIFY(initial.body["content"]["source"] == "default");
        QVERIFY(initial.body["content"]["settings"]["max_lines_per_slide"] == 8);
        QVERIFY(initial.body["content"]["setlist_settings"].is_null());

        QCOMPARE(m_client
                     ->call("PUT", u"/organization/%1/presentation-settings"_s.arg(choir), m_mara,
                            {{"font_scale", 1.2}})
                     .status,
                 200);
        // Jonas may edit the choir's set lists, so he can patch this one although he may not
        // change the organisation's defaults.
        const Answer patched = m_client->call("PATCH", settingsPath(choirRehearsal), m_jonas,
                                              {{"max_lines_per_slide", 10}});
        QCOMPARE(patched.status, 200);
        const Json &content = patched.body["content"];
        // "source" names the nearest level that has settings, even though part of the merged
        // values comes from further up.
        QVERIFY(content["source"] == "setlist");
        // Still 1.2 from the organisation, because the patch set the line count alone.
        QVERIFY(content["settings"]["font_scale"] == 1.2);
        QVERIFY(content["settings"]["max_lines_per_slide"] == 10);
        // The set list stores just the key it was sent, not a copy of the merged result. A later
        // change of the organisation's scale can therefore still reach it.
        QVERIFY(content["setlist_settings"] == Json({{"max_lines_per_slide", 10}}));

        // Resetting drops the set list's 10 lines. The organisation never set that key, so the
        // default 8 comes back while the source becomes the organisation.
        const Answer reset = m_client->call("DELETE", settingsPath(choirRehearsal), m_mara);
        QVERIFY(reset.body["content"]["source"] == "organization");
        QVERIFY(reset.body["content"]["settings"]["max_lines_per_slide"] == 8);

        // The venue's ratio rules the set lists held there.
        QCOMPARE(m_client
                     ->call("PUT", u"/venue/1/presentation-aspect-ratio"_s, m_jonas,
                            {{"presentation_aspect_ratio", "4_3"}})
                     .status,
                 200);
        // The ratio has a source of its own, separate from "source", since it comes from the venue
        // and not from one of the three levels.
        const Answer atVenue = m_client->call("GET", settingsPath(sundayEvensong), m_mara);
        QVERIFY(atVenue.body["content"]["settings"]["aspect_ratio"] == "4_3");
        QVERIFY(atVenue.body["content"]["aspect_ratio_source"] == "venue");

        const Answer templates =
            m_client->call("GET", u"/presentation/background-templates"_s, m_mara);
        QCOMPARE(templates.body["content"].size(), 2u);
        // Read with the program's own type, so the test also covers that the program understands
        // the answer.
        const auto dawn =
            PresentationBackgroundTemplateResponse::fromJson(templates.body["content"][0]);
        // Fetched without a token: template pictures are public.
        QCOMPARE(m_client->send("GET", QUrl(dawn.publicUrl()).path(), {}, {}).status, 200);
    }

    // Two kinds of refusal are told apart. A body of the wrong shape gives VALIDATION_ERROR
    // without types; a well-formed body with an impossible value gives
    // PRESENTATION_SETTINGS_INVALID and names the reason in the types column. Rows with 200 mark
    // the near cases that must pass.
    void settingsRefusals_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("asJonas");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("types");
        const QString rehearsal = u"/setlist/6/presentation-settings"_s;
        QTest::newRow("an unknown key")
            << QByteArray("PATCH") << rehearsal << false << QByteArray(R"({"font_size": 3})") << 422
            << u"VALIDATION_ERROR"_s << QStringList();
        QTest::newRow("a scale as text")
            << QByteArray("PATCH") << rehearsal << false << QByteArray(R"({"font_scale": "1.2"})")
            << 422 << u"VALIDATION_ERROR"_s << QStringList();
        // A whole number is required; 8.5 is neither rounded nor cut.
        QTest::newRow("lines as a real") << QByteArray("PATCH") << rehearsal << false
                                         << QByteArray(R"({"max_lines_per_slide": 8.5})") << 422
                                         << u"VALIDATION_ERROR"_s << QStringList();
        QTest::newRow("an unknown ratio") << QByteArray("PATCH") << rehearsal << false
                                          << QByteArray(R"({"aspect_ratio": "square"})") << 422
                                          << u"VALIDATION_ERROR"_s << QStringList();
        // null is a valid value here and clears the template.
        QTest::newRow("a template cleared") << QByteArray("PATCH") << rehearsal << false
                                            << QByteArray(R"({"background_template_id": null})")
                                            << 200 << QString() << QStringList();
        // The scale beside it is valid, yet the request is refused as a whole.
        QTest::newRow("an unknown template")
            << QByteArray("PATCH") << rehearsal << false
            << QByteArray(R"({"background_template_id": "meadow", "font_scale": 1.1})") << 422
            << u"PRESENTATION_SETTINGS_INVALID"_s << QStringList{u"unknown_template"_s};
        QTest::newRow("an image that is gone")
            << QByteArray("PATCH") << rehearsal << false
            << QByteArray(R"({"uploaded_background_image_id": 999})") << 422
            << u"PRESENTATION_SETTINGS_INVALID"_s << QStringList{u"uploaded_image_not_found"_s};
        // Set list 4 is held at venue 1, so its ratio cannot be set on the list. The next row
        // sends the same body to set list 6, which has no venue, and expects 200.
        QTest::newRow("a ratio of a set list at a venue")
            << QByteArray("PATCH") << u"/setlist/4/presentation-settings"_s << false
            << QByteArray(R"({"aspect_ratio": "16_9"})") << 422
            << u"PRESENTATION_SETTINGS_INVALID"_s
            << QStringList{u"aspect_ratio_belongs_to_venue"_s};
        QTest::newRow("a ratio of a set list without a venue")
            << QByteArray("PATCH") << rehearsal << false
            << QByteArray(R"({"aspect_ratio": "16_9"})") << 200 << QString() << QStringList();
        // Jonas may edit the choir's set lists, but that right does not extend to the
        // organisation's defaults.
        QTest::newRow("organisation defaults without the right")
            << QByteArray("PUT") << u"/organization/1/presentation-settings"_s << true
            << QByteArray(R"({"font_scale": 1.1})") << 403 << u"ORG_INSUFFICIENT_PERMISSIONS"_s
            << QStringList();
        QTest::newRow("another organisation's set list")
            << QByteArray("GET") << u"/setlist/7/presentation-settings"_s << false << QByteArray()
            << 403 << u"SETLIST_FORBIDDEN"_s << QStringList();
        // The ratio itself is valid; the extra key alone causes the refusal.
        QTest::newRow("a venue ratio with an extra key")
            << QByteArray("PUT") << u"/venue/1/presentation-aspect-ratio"_s << false
            << QByteArray(R"({"presentation_aspect_ratio": "4_3", "venue": 1})") << 422
            << u"VALIDATION_ERROR"_s << QStringList();
    }

    void settingsRefusals()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, asJonas);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(QStringList, types);
        // An empty body becomes a null Json, because parsing an empty text would throw.
        const Answer answer =
            m_client->call(method, path, asJonas ? m_jonas : m_mara,
                           body.isEmpty() ? Json() : Json::parse(body.toStdString()));
        // Prints the start of the answer on failure, cut to 300 bytes to keep the log readable.
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
        QCOMPARE(answer.code(), code);
        QCOMPARE(errorTypes(answer), types);
        // This refusal also has to name the venue that decides, so the program can point to it.
        if (types.contains(u"aspect_ratio_belongs_to_venue"_s))
            QVERIFY(answer.body["params"]["errors"][0]["venue_id"] == 1);
    }

    // Each row lists the form parts in the order they are sent. The valid order is name, client
    // upload id, file.
    void libraryUploads_data()
    {
        QTest::addColumn<QList<FormPart>>("parts");
        QTest::addColumn<bool>("asJonas");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // One real PNG is shared by the rows that need an acceptable image; the others change a
        // single thing about it.
        const QByteArray png = fixture(u"presentation_lyrics.png"_s);
        const FormPart name{"name", "Lyrics"};
        const FormPart id{"client_upload_id", "upload-1"};
        const FormPart file{"file", png, "lyrics.png", "image/png"};
        QTest::newRow("an image") << QList<FormPart>{name, id, file} << false << 201 << QString();
        QTest::newRow("by a set-list editor")
            << QList<FormPart>{name, id, file} << true << 201 << QString();
        // The same three parts as in the first row; swapping two of them is enough for a refusal.
        QTest::newRow("fields out of order")
            << QList<FormPart>{id, name, file} << false << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("no client upload id")
            << QList<FormPart>{name, file} << false << 422 << u"VALIDATION_ERROR"_s;
        QTest::newRow("a blank name")
            << QList<FormPart>{{"name", "  "}, id, file} << false << 422 << u"VALIDATION_ERROR"_s;
        // The bytes and the extension say PNG and the declared type says JPEG, so the parts
        // contradict each other.
        QTest::newRow("a type that does not fit")
            << QList<FormPart>{name, id, {"file", png, "lyrics.png", "image/jpeg"}} << false << 422
            << u"MEDIA_CONTENT_TYPE_MISMATCH"_s;
        // Extension and declared type agree here. A PDF is refused because the library takes no
        // documents; the program turns its pages into images first, as
        // uploadControllersPassTheChecks() shows.
        QTest::newRow("a document")
            << QList<FormPart>{name, id, {"file", "%PDF", "order.pdf", "application/pdf"}} << false
            << 422 << u"MEDIA_INVALID_TYPE"_s;
        // A correct declared type does not make up for a file name without extension.
        QTest::newRow("no extension")
            << QList<FormPart>{name, id, {"file", png, "lyrics", "image/png"}} << false << 422
            << u"MEDIA_INVALID_TYPE"_s;
        // One byte over: 15 * 1024 * 1024 + 1 = 15728641. The filler is no real PNG, and the
        // expected code is still the one for the size.
        QTest::newRow("an image over 15 MiB")
            << QList<FormPart>{name,
                               id,
                               {"file", QByteArray(15 * 1024 * 1024 + 1, 'p'), "big.png",
                                "image/png"}}
            << false << 413 << u"FILE_TOO_LARGE"_s;
        // 16 MiB would be too much for an image, so this shows that the 15 MiB limit does not
        // apply to videos. The filler bytes are taken without being checked as a video.
        QTest::newRow("a video over 15 MiB")
            << QList<FormPart>{name,
                               id,
                               {"file", QByteArray(16 * 1024 * 1024, 'v'), "long.mp4", "video/mp4"}}
            << false << 201 << QString();
    }

    // Compares status and code first, so a failing row shows the service's own explanation.
    void libraryUploads()
    {
        QFETCH(QList<FormPart>, parts);
        QFETCH(bool, asJonas);
        QFETCH(int, status);
        QFETCH(QString, code);
        const Answer answer = upload(choir, parts, asJonas ? m_jonas : m_mara);
        QVERIFY2(answer.status == status, answer.raw.left(300).constData());
        QCOMPARE(answer.code(), code);
        // The result is not used: reading the created item with the program's type is itself the
        // check.
        if (status == 201)
            MediaResponse::fromJson(answer.body["content"]);
    }

    // Follows one clip from upload through processing to the public files, then checks who may
    // open a library and what a rename may contain.
    void libraryItemsAreProcessedAndServed()
    {
        const QByteArray clip = fixture(u"presentation_clip.mp4"_s);
        // Kept in a variable because the same parts, with the same client upload id, are sent
        // twice.
        const QList<FormPart> parts{{"name", "Intro"},
                                    {"client_upload_id", "clip-1"},
                                    {"file", clip, "intro.mp4", "video/mp4"}};
        const Answer first = upload(choir, parts, m_mara);
        QCOMPARE(first.status, 201);
        // Right after the upload the item exists but is still being processed, so it has no
        // thumbnail yet.
        const MediaResponse pending = MediaResponse::fromJson(first.body["content"]);
        QVERIFY(pending.isProcessing());
        QCOMPARE(pending.thumbnailUrl(), std::nullopt);
        // A retry of the same file gives the same item.
        const Answer again = upload(choir, parts, m_mara);
        // 200 instead of 201: the client upload id is recognised and nothing new is created. A
        // program that lost the first answer can simply send the file again.
        QCOMPARE(again.status, 200);
        QVERIFY(again.body["content"]["id"] == pending.id());

        // Processing follows the client's clock, so the test moves it on instead of waiting.
        m_client->advance(3);
        // The item has to be fetched anew; the copy read above keeps its old state.
        const Answer done = m_client->call(
            "GET", u"/organization/%1/media/%2"_s.arg(choir).arg(pending.id()), m_mara);
        const MediaResponse processed = MediaResponse::fromJson(done.body["content"]);
        QCOMPARE(processed.processingStatus(), u"done"_s);
        QVERIFY(processed.thumbnailUrl());
        const Answer file = m_client->send("GET", QUrl(processed.publicUrl()).path(), {}, {});
        QCOMPARE(file.status, 200);
        // The file comes back byte for byte as it was uploaded.
        QCOMPARE(file.raw, clip);
        QCOMPARE(m_client->send("GET", QUrl(*processed.thumbnailUrl()).path(), {}, {}).status, 200);
        // The id is right but the file name is not, and that is enough for a 404.
        QCOMPARE(
            m_client->send("GET", u"/media-files/%1/file.png"_s.arg(pending.id()), {}, {}).status,
            404);

        // Mara is only invited to the band: its library is closed to her.
        QCOMPARE(m_client->call("GET", u"/organization/%1/media"_s.arg(band), m_mara).status, 403);
        // A change takes the name alone. Sending the kind along is refused, even though it is the
        // item's true kind.
        QCOMPARE(m_client
                     ->call("PATCH", u"/organization/%1/media/%2"_s.arg(choir).arg(pending.id()),
                            m_mara, {{"name", "Intro clip"}, {"kind", "video"}})
                     .status,
                 422);
    }

    // Goes from the seeded slideshow through three refused saves to a deletion. The refused saves
    // must leave the slideshow as it was, since the last check counts from the seeded two items.
    void slideshows()
    {
        const Answer seeded = m_client->call("GET", u"/setlist/4/media"_s, m_mara);
        QCOMPARE(seeded.body["content"].size(), 2u);
        QVERIFY(seeded.body["content"][0]["type"] == "countdown");
        QVERIFY(seeded.body["content"][1]["media"]["id"] == stageImage);

        // The band belongs to Jonas, so he uploads the picture that is foreign to the choir's set
        // list.
        const Answer bandImage =
            upload(band,
                   {{"name", "Poster"},
                    {"client_upload_id", "band-1"},
                    {"file", fixture(u"presentation_stage.jpg"_s), "poster.jpg", "image/jpeg"}},
                   m_jonas);
        const qint64 foreign = bandImage.body["content"]["id"].get<qint64>();
        const Answer wrongOrg = m_client->call(
            "PUT", u"/setlist/4/media"_s, m_mara,
            {{"items",
              Json::array(
                  {{{"type", "media"}, {"media_id", stageImage}, {"settings", Json::object()}},
                   {{"type", "media"}, {"media_id", foreign}, {"settings", Json::object()}}})}});
        QCOMPARE(wrongOrg.status, 422);
        QCOMPARE(wrongOrg.code(), u"SETLIST_MEDIA_WRONG_ORG"_s);
        // The choir's own image was in the same request; just the foreign id is reported.
        QVERIFY(wrongOrg.body["params"]["media_ids"] == Json::array({foreign}));
        // A countdown must not carry a media id, even the id of an existing item.
        const Answer invalid = m_client->call(
            "PUT", u"/setlist/4/media"_s, m_mara,
            {{"items",
              Json::array(
                  {{{"type", "countdown"}, {"media_id", 1}, {"settings", Json::object()}}})}});
        QCOMPARE(invalid.code(), u"SETLIST_MEDIA_INVALID_ITEM"_s);
        // A personal set list has no organisation, so any library's image counts as one of the
        // wrong organisation.
        const Answer personal = m_client->call(
            "PUT", u"/setlist/%1/media"_s.arg(campfireNight), m_mara,
            {{"items",
              Json::array(
                  {{{"type", "media"}, {"media_id", stageImage}, {"settings", Json::object()}}})}});
        QCOMPARE(personal.code(), u"SETLIST_MEDIA_WRONG_ORG"_s);

        // Deleting an item also takes it out of the slideshows that use it, and the answer names
        // those set lists so that the program can tell the user.
        const Answer deleted = m_client->call(
            "DELETE", u"/organization/%1/media/%2"_s.arg(choir).arg(stageImage), m_jonas);
        QCOMPARE(deleted.status, 200);
        QVERIFY(deleted.body["content"]["removed_from_setlists"][0]["title"] == "Sunday Evensong");
        // Of the seeded two items the countdown remains.
        QCOMPARE(m_client->call("GET", u"/setlist/4/media"_s, m_mara).body["content"].size(), 1u);
    }

    // A slideshow item keeps only the settings the program writes for its kind, each of the
    // kind the program writes: whatever else is refused and the saved slideshow stays.
    void slideshowSettingsAreTheProgramsOwn_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("settings");
        // Contains a valid key as well: the unknown one is not dropped silently, it spoils the
        // whole item.
        QTest::newRow("an unknown key")
            << QByteArray("countdown") << QByteArray(R"({"x":1,"countdown_duration_seconds":60})");
        QTest::newRow("an object for a number")
            << QByteArray("countdown") << QByteArray(R"({"countdown_duration_seconds":{"a":[1]}})");
        QTest::newRow("a list for a fit")
            << QByteArray("media") << QByteArray(R"({"image_fit":["fill"]})");
        QTest::newRow("a list of objects for the colours")
            << QByteArray("countdown")
            << QByteArray(R"({"background_gradient_colors":[{"a":"black"}]})");
        // The key is known, but belongs to the other kind of item.
        QTest::newRow("a countdown's key on a media item")
            << QByteArray("media") << QByteArray(R"({"countdown_duration_seconds":60})");
        // A day has 24 * 3600 = 86400 seconds; this is one more.
        QTest::newRow("a countdown past 24 h")
            << QByteArray("countdown") << QByteArray(R"({"countdown_duration_seconds":86401})");
        QTest::newRow("a negative countdown")
            << QByteArray("countdown") << QByteArray(R"({"countdown_duration_seconds":-1})");
        // The largest value a signed 64-bit integer can hold. Turning it into milliseconds or a
        // narrower type would overflow, so the range has to be checked on the number as it
        // arrives.
        QTest::newRow("a countdown of 2^63-1 s")
            << QByteArray("countdown")
            << QByteArray(R"({"countdown_duration_seconds":9223372036854775807})");
    }

    void slideshowSettingsAreTheProgramsOwn()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, settings);
        // A snapshot for the comparison at the end.
        const Answer before = m_client->call("GET", u"/setlist/4/media"_s, m_mara);
        Json item{{"type", type.toStdString()}};
        // Added for media items alone. A countdown with a media id is refused with the same code,
        // which would hide whether the settings were the cause.
        if (type == "media")
            item["media_id"] = stageImage;
        item["settings"] = Json::parse(settings.toStdString());
        // Json::array keeps a list of one item an array. Bare braces around a single value may
        // just copy it, depending on the compiler.
        const Answer saved =
            m_client->call("PUT", u"/setlist/4/media"_s, m_mara, {{"items", Json::array({item})}});
        QCOMPARE(saved.status, 422);
        QCOMPARE(saved.code(), u"SETLIST_MEDIA_INVALID_ITEM"_s);
        // The raw bytes are compared, so a change anywhere in the answer would show.
        QCOMPARE(m_client->call("GET", u"/setlist/4/media"_s, m_mara).raw, before.raw);
    }

    // Jonas listens while Mara changes the settings and then the slideshow. Each change must
    // arrive as one message that says what changed.
    void changesReachTheSetListSocket()
    {
        QWebSocket socket;
        QList<Json> frames;
        // Collects every message, replies to the test's own included; the later checks pick out
        // the ones they need.
        connect(&socket, &QWebSocket::textMessageReceived, &socket,
                [&](const QString &frame) { frames.append(Json::parse(frame.toStdString())); });
        // The socket lives on the same host and port as the requests, with ws in place of http.
        // The token goes in the address.
        socket.open(QUrl(m_client->standin().baseUrl().replace(u"http://"_s, u"ws://"_s) +
                         u"/ws/setlist?token="_s + m_jonas));
        QVERIFY(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        // The ping after the subscription serves as a marker. Messages are handled in order, so
        // its pong shows that the subscription is in place; a change made earlier could be missed.
        socket.sendTextMessage(uR"({"action":"subscribe","setlist_id":6})"_s);
        socket.sendTextMessage(uR"({"action":"ping"})"_s);
        QVERIFY(
            QTest::qWaitFor([&] { return !frames.isEmpty() && frames.back()["type"] == "pong"; }));

        m_client->call("PATCH", settingsPath(choirRehearsal), m_mara, {{"font_scale", 1.4}});
        m_client->call(
            "PUT", u"/setlist/6/media"_s, m_mara,
            {{"items", Json::array({{{"type", "countdown"}, {"settings", Json::object()}}})}});
        // Waits until exactly two have arrived. value() with a default is used because some
        // frames, such as the pong, may have no "event_type".
        QVERIFY(QTest::qWaitFor([&] {
            return std::count_if(frames.begin(), frames.end(), [](const Json &frame) {
                       return frame.value("event_type", "") == "setlist_updated";
                   }) == 2;
        }));
        QList<Json> updates;
        // Keeps the order of arrival, so the first update belongs to the settings and the second
        // to the slideshow.
        for (const Json &frame : frames) {
            if (frame.value("event_type", "") == "setlist_updated")
                updates.append(frame);
        }
        QVERIFY(updates[0]["payload"]["changed_fields"] == Json::array({"presentation_settings"}));
        QVERIFY(updates[1]["payload"]["changed_fields"] == Json::array({"media"}));
        QVERIFY(updates[0]["setlist_id"] == choirRehearsal);
        QVERIFY(updates[0]["actor_user_id"] != updates[0]["session_id"]);
    }

    // The output window's media cache (its own client, no session headers) fetches what a
    // slide shows from the stand-in's public addresses: library images and clips, a clip's
    // thumbnail and the background templates.
    void theOutputsMediaComeFromThePublicAddresses()
    {
        // The registry is used for the lists alone; the files themselves are fetched by the cache
        // below.
        auto registry = signedInRegistry(*m_client, u"mara@melodeck.test"_s);
        const auto media = registry->container->read(presentationMediaRepositoryProvider);
        const QList<MediaResponse> library = valueOf(settle(media->listLibrary(choir)));
        QTemporaryDir folder;
        melodeck::test::FakeClock clock;
        // The cache gets an empty folder, so what it returns has to come from the service and not
        // from an earlier run.
        PresentationMediaCache cache(folder.path(), clock);
        QStringList addresses;
        for (const MediaResponse &item : library) {
            addresses.append(item.publicUrl());
            // A clip adds two addresses, the file and its thumbnail; an image adds one.
            if (item.kind() == "video"_L1) {
                QVERIFY(item.thumbnailUrl());
                addresses.append(*item.thumbnailUrl());
                // Gives the path of a local copy, which is then compared with the fixture byte for
                // byte.
                const QString path = melodeck::test::await(cache.videoPath(item.publicUrl()));
                QFile clip(path);
                QVERIFY(clip.open(QIODevice::ReadOnly));
                QCOMPARE(clip.readAll(), fixture(u"presentation_clip.mp4"_s));
            }
        }
        const auto templates = registry->container->read(presentationRepositoryProvider);
        for (const auto &entry : valueOf(settle(templates->listBackgroundTemplates())))
            addresses.append(entry.publicUrl());
        // Three seeded items, one of them a clip with a thumbnail, make 3 + 1 = 4 addresses; the
        // two templates bring it to 6. A new seeded item changes this number.
        QCOMPARE(addresses.size(), 6);
        for (const QString &address : addresses) {
            // The clip's address goes through the same call. It is no picture, so its bytes are
            // checked for presence alone, while the other addresses must decode as images.
            const QByteArray bytes = melodeck::test::await(cache.imageBytes(address));
            QVERIFY2(!bytes.isEmpty(), qPrintable(address));
            if (!address.endsWith(u".mp4"_s))
                QVERIFY2(!QImage::fromData(bytes).isNull(), qPrintable(address));
        }
    }

    // An uploaded background comes back in the list with the public address the program
    // reads, and that address serves the picture.
    void anUploadedBackgroundIsServedAtItsPublicAddress()
    {
        auto registry = signedInRegistry(*m_client, u"mara@melodeck.test"_s);
        const auto organizations = registry->container->read(organizationRepositoryProvider);
        // Drawn in memory in an unusual size, by which it can be recognised at the end.
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray bytes;
        // Writes straight into bytes, which holds the finished PNG after save().
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
        const BackgroundImageResponse uploaded =
            valueOf(settle(organizations->uploadBackgroundImage(choir, bytes, std::nullopt,
                                                                u"stage.png"_s, u"Stage"_s)));
        QVERIFY(!uploaded.publicUrl().isEmpty());
        const QList<BackgroundImageResponse> listed =
            valueOf(settle(organizations->listBackgroundImages(choir)));
        QVERIFY(!listed.isEmpty());
        // New backgrounds are expected at the end of the list.
        QCOMPARE(listed.last().publicUrl(), uploaded.publicUrl());
        QTemporaryDir folder;
        melodeck::test::FakeClock clock;
        PresentationMediaCache cache(folder.path(), clock);
        const QByteArray served = melodeck::test::await(cache.imageBytes(uploaded.publicUrl()));
        // Data that cannot be decoded gives an empty image of size 0 x 0, so this also proves that
        // a picture was served.
        QCOMPARE(QImage::fromData(served).size(), QSize(64, 36));
    }

    // The program's repositories send what the stand-in's checks take.
    void repositoriesPassTheChecks()
    {
        auto registry = signedInRegistry(*m_client, u"mara@melodeck.test"_s);
        const auto media = registry->container->read(presentationMediaRepositoryProvider);
        const auto settings = registry->container->read(presentationSettingsRepositoryProvider);

        // A 100 MiB video goes out streamed from its file.
        QTemporaryDir folder;
        // The capital extension is deliberate: the content type expected below has to be found
        // whatever the case.
        const QString path = folder.filePath(u"rehearsal.MOV"_s);
        {
            // The block closes the file, so that it is complete on disk before the upload opens
            // it.
            QFile video(path);
            QVERIFY(video.open(QIODevice::WriteOnly));
            // Written in pieces of 1 MiB, 100 times, so that the test itself does not hold the
            // whole video in memory.
            const QByteArray chunk(1024 * 1024, 'm');
            for (int i = 0; i < kVideoMiB; ++i)
                video.write(chunk);
        }
        qint64 lastSent = 0;
        qint64 total = 0;
        // Gives a path and no bytes, which makes the upload read from the file. The progress
        // callback refers to the two locals above, which outlive the awaited upload.
        PresentationMediaUpload video{.path = path,
                                      .clientUploadId = u"video-1"_s,
                                      .fileName = u"rehearsal.MOV"_s,
                                      .name = u"Rehearsal"_s,
                                      .onProgress = [&](qint64 sent, qint64 of) {
                                          lastSent = sent;
                                          total = of;
                                      }};
        // A running event loop, not a polling wait: the stand-in answers in this thread.
        const MediaResponse uploaded = melodeck::test::await(media->upload(choir, video));
        // Derived from the .MOV extension, as the request above names no type.
        QCOMPARE(uploaded.contentType(), u"video/quicktime"_s);
        QVERIFY(uploaded.isProcessing());
        // More than the file's 104857600 bytes, because the form's other fields and separators
        // count too.
        QVERIFY(total > kVideoMiB * 1024 * 1024);
        // The last report must say that everything was sent, or a progress bar would stop short.
        QCOMPARE(lastSent, total);

        // The other way to upload, from bytes in memory.
        PresentationMediaUpload image{.bytes = fixture(u"presentation_stage.jpg"_s),
                                      .clientUploadId = u"image-1"_s,
                                      .fileName = u"Stage.JPEG"_s,
                                      .name = u"Stage"_s};
        const MediaResponse stage = valueOf(settle(media->upload(choir, image)));
        // The extension is put in lower case but otherwise kept: JPEG becomes jpeg, not jpg.
        QCOMPARE(stage.extension(), u"jpeg"_s);
        const MediaResponse renamed = valueOf(settle(media->rename(choir, stage.id(), u"Front"_s)));
        QCOMPARE(renamed.name(), u"Front"_s);
        const QList<MediaResponse> library = valueOf(settle(media->listLibrary(choir)));
        // Three seeded items plus the video and the image uploaded above.
        QCOMPARE(library.size(), 5);

        // A countdown has no media, which the program writes as id 0. The service refuses a
        // countdown that carries a media id, so the repository has to leave it out of the request.
        const QList<SetlistMediaItemResponse> saved = valueOf(settle(media->saveSlideshow(
            choirRehearsal,
            {{SetlistMediaItemType::media, stage.id(), Json{{"image_fit", "fill"}}},
             {SetlistMediaItemType::countdown, 0, Json{{"countdown_duration_seconds", 60}}}})));
        QCOMPARE(saved.size(), 2);
        // The key of a media item is made of its kind and id. A countdown's is the bare word, with
        // no number.
        QCOMPARE(saved[0].key(), u"media:%1"_s.arg(stage.id()));
        QCOMPARE(saved[1].key(), u"countdown"_s);
        QCOMPARE(valueOf(settle(media->getSlideshow(choirRehearsal))).size(), 2);
        const MediaDeleteResponse removed = valueOf(settle(media->deleteMedia(choir, stage.id())));
        // The image was saved in one slideshow, so one set list is reported.
        QCOMPARE(removed.removedFromSetlists().size(), 1);

        const PresentationSettingsResponse before = valueOf(settle(settings->get(sundayEvensong)));
        QCOMPARE(before.source(), u"default"_s);
        QVERIFY(before.settings()["note_enabled"] == false);
        // One patched key is enough to make the set list the source.
        const PresentationSettingsResponse after =
            valueOf(settle(settings->patch(sundayEvensong, Json{{"font_scale", 1.25}})));
        QCOMPARE(after.source(), u"setlist"_s);
        QVERIFY(!settle(settings->saveVenueAspectRatio(1, u"21_9"_s)).error);
        QCOMPARE(valueOf(settle(settings->get(sundayEvensong))).aspectRatioSource(), u"venue"_s);
        // The venue's ratio is still set and does not count as a source. The reset has to come
        // before the organisation's settings are saved, or the source would be the organisation.
        QCOMPARE(valueOf(settle(settings->reset(sundayEvensong))).source(), u"default"_s);
        valueOf(settle(settings->saveOrganization(choir, Json{{"font_scale", 0.9}})));
        // This set list is at a venue, so its own ratio is refused.
        const auto refused = settle(settings->patch(sundayEvensong, Json{{"aspect_ratio", "4_3"}}));
        QVERIFY(refused.error);
        // The program must be able to read the service's reasons from the error, not merely notice
        // that there is one.
        QCOMPARE(presentationValidationErrors(refused.error).size(), 1);
        const auto templates = registry->container->read(presentationRepositoryProvider);
        QCOMPARE(valueOf(settle(templates->listBackgroundTemplates())).size(), 2);
    }

    // Covers the two ways in which the program uploads: straight into the library, and together
    // with a set list's layout, where files wait until the layout is saved.
    void uploadControllersPassTheChecks()
    {
        auto registry = signedInRegistry(*m_client, u"mara@melodeck.test"_s);
        ProviderContainer &container = *registry->container;
        const auto media = container.read(presentationMediaRepositoryProvider);

        // The library: a three-page document becomes three PNG items.
        const Subscription library = container.listen(presentationMediaLibraryUploadProvider(choir),
                                                      [](const auto &, const auto &) {});
        // A reference into the container, used while the subscription above is held.
        auto &uploads = container.notifier(presentationMediaLibraryUploadProvider(choir));
        // The document is handed over in memory, with no path.
        PresentationMediaUploadFile order{.name = u"Order"_s,
                                          .filename = u"presentation_order.pdf"_s,
                                          .bytes = fixture(u"presentation_order.pdf"_s),
                                          .path = std::nullopt};
        // Plain settle() is not enough here: the pauses between the pages need a moving clock.
        const auto added = settleMovingClock(*registry, uploads.addFile(order, true));
        // finished is checked first, since a wait that timed out may have no error to show.
        QVERIFY(added.finished && !added.error);
        // Finished uploads leave the queue.
        QVERIFY(uploads.state().items.isEmpty());
        QStringList names;
        for (const MediaResponse &item : valueOf(settle(media->listLibrary(choir)))) {
            // Leaves out the seeded items. The pages are named after the file name without its
            // extension, not after the name "Order" given above.
            if (item.name().startsWith(u"presentation_order"_s)) {
                names.append(item.name());
                QCOMPARE(item.contentType(), u"image/png"_s);
            }
        }
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(names,
                 (QStringList{u"presentation_order - Page 1"_s, u"presentation_order - Page 2"_s,
                              u"presentation_order - Page 3"_s}));

        // A set list's slides: a picked image uploads on the layout save, then the slideshow.
        const PresentationSetlistKey key{choir, choirRehearsal};
        // Both subscriptions stay until the end of the test, so the two controllers of this set
        // list are in use side by side.
        const Subscription slides = container.listen(presentationMediaUploadProvider(key),
                                                     [](const auto &, const auto &) {});
        const Subscription slideshow = container.listen(presentationMediaControllerProvider(key),
                                                        [](const auto &, const auto &) {});
        // The saved slideshow is loaded before anything is added to it.
        QVERIFY(
            !settle(container.notifier(presentationMediaControllerProvider(key)).load(true)).error);
        auto &slideUploads = container.notifier(presentationMediaUploadProvider(key));
        PresentationMediaUploadFile stage{.name = u"Stage"_s,
                                          .filename = u"Stage.jpg"_s,
                                          .bytes = fixture(u"presentation_stage.jpg"_s),
                                          .path = std::nullopt};
        // The picked image is merely queued at this point; it is sent when the layout is saved.
        QVERIFY(!settle(slideUploads.addFile(stage, false)).error);
        // Added between the two files on purpose, through a different notifier, to check later
        // that the common order is kept.
        container.notifier(lyricsPresentationNotifierProvider(choirRehearsal))
            .addCountdownCustomSlide();
        // A video is streamed from its file.
        QTemporaryDir folder;
        const QString clipPath = folder.filePath(u"Intro.mp4"_s);
        {
            // Closed at the end of the block, so the clip is complete before its path is handed
            // over.
            QFile clip(clipPath);
            QVERIFY(clip.open(QIODevice::WriteOnly));
            clip.write(fixture(u"presentation_clip.mp4"_s));
        }
        // Sets a path and leaves the bytes out, unlike the image above.
        QVERIFY(
            !settle(slideUploads.addFile(
                        {.name = u"Intro"_s, .filename = u"Intro.mp4"_s, .path = clipPath}, false))
                 .error);
        // Neither file has been uploaded yet.
        QVERIFY(slideUploads.hasPendingFiles());
        // The uploads have to come first, because the slideshow refers to media by the ids the
        // service gives them.
        const auto saved = settle(slideUploads.saveLayout());
        QVERIFY(!saved.error);
        const QList<SetlistMediaItemResponse> items =
            valueOf(settle(media->getSlideshow(choirRehearsal)));
        // Read back from the service: image, countdown, clip, in the order in which they were
        // added.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].media()->name(), u"Stage"_s);
        QCOMPARE(items[1].key(), u"countdown"_s);
        QCOMPARE(items[2].media()->contentType(), u"video/mp4"_s);
        // The queue is empty after a successful save, so saving again would have no file left to
        // upload.
        QVERIFY(!slideUploads.hasPendingFiles());
    }
};

// A QCoreApplication is enough although images are decoded: QImage works without a window system.
QTEST_GUILESS_MAIN(StandinPresentationTest)
#include "standin_presentation_test.moc"
