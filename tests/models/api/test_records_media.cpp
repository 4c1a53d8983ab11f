/*
 * Checks how replies about media, background images, recordings, slideshow items, templates and
 * deletions are read from JSON. Apart from mediaFields and slideshowInputs, a test takes table
 * rows, flattens the getters of interest into one text and compares it with the expected column; a
 * RecordFormatError turns that text into "fails". Media and slideshow rows are patches over a
 * complete sample, while the other tables spell out their objects. Only that error type is caught,
 * so a different exception does not pass for an expected failure. slideshowInputs covers the
 * opposite direction, the JSON written for requests.
 */
#include "models/api/background_image_response.h"
#include "models/api/media_delete_response.h"
#include "models/api/media_response.h"
#include "models/api/presentation_background_template_response.h"
#include "models/api/recording_response.h"
#include "models/api/setlist_media_item_response.h"
#include "record_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// The size is above 4294967295, the largest unsigned 32-bit value, so it needs a wider integer.
// Status, thumbnail, duration and set list keys are left out, which lets an empty patch show their
// defaults.
const QByteArray kMedia = R"({
    "id": 12, "organization_id": 3, "kind": "image", "name": "Sunrise", "extension": "jpg",
    "content_type": "image/jpeg", "size_bytes": 5000000000,
    "created_at": "2024-01-01T00:00:00Z", "updated_at": "2024-01-02T00:00:00Z",
    "public_url": "media/12.jpg"
})";

// media_id and the id of the nested media are both 12. The null under resolved is still expected
// to read back as an object.
const QByteArray kSlideshowItem = R"({
    "id": 4, "setlist_id": 9, "order_index": 2, "created_at": "2024-01-01T00:00:00Z",
    "type": "media", "media_id": 12, "settings": {"image_fit": "fill"}, "resolved": null,
    "media": {"id": 12, "organization_id": 3, "kind": "image", "name": "Sunrise",
              "extension": "jpg", "content_type": "image/jpeg", "size_bytes": 50,
              "created_at": "2024-01-01T00:00:00Z", "updated_at": "2024-01-02T00:00:00Z",
              "public_url": "media/12.jpg"}
})";

} // namespace

class TestRecordsMedia : public QObject
{
    Q_OBJECT

private slots:
    void media_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        // A reply without a status counts as finished, so processing shows 0.
        QTest::newRow("no status is done")
            << QByteArray("{}") << u"done processing=0 video=0 preview=media/12.jpg"_s;
        QTest::newRow("pending") << QByteArray(R"({"processing_status": "pending"})")
                                 << u"pending processing=1 video=0 preview=media/12.jpg"_s;
        QTest::newRow("failed") << QByteArray(R"({"processing_status": "failed"})")
                                << u"failed processing=0 video=0 preview=media/12.jpg"_s;
        // An image previews its public url even when it has a thumbnail; the next row shows that a
        // video takes the thumbnail instead.
        QTest::newRow("image with thumbnail")
            << QByteArray(R"({"thumbnail_url": "thumb.jpg"})")
            << u"done processing=0 video=0 preview=media/12.jpg"_s;
        QTest::newRow("video with thumbnail")
            << QByteArray(R"({"kind": "video", "thumbnail_url": "thumb.jpg"})")
            << u"done processing=0 video=1 preview=thumb.jpg"_s;
        // A video does not fall back to its public url: without a thumbnail it has no preview at
        // all, although media/12.jpg is still in the sample.
        QTest::newRow("video without thumbnail")
            << QByteArray(R"({"kind": "video"})") << u"done processing=0 video=1 preview=absent"_s;
        QTest::newRow("status of wrong kind")
            << QByteArray(R"({"processing_status": 1})") << u"fails"_s;
        QTest::newRow("public url missing")
            << QByteArray(R"({"public_url": "<missing>"})") << u"fails"_s;
        QTest::newRow("size missing") << QByteArray(R"({"size_bytes": "<missing>"})") << u"fails"_s;
        // 10.0 is a whole number but a JSON real, and the kind decides, not the value.
        QTest::newRow("size as real") << QByteArray(R"({"size_bytes": 10.0})") << u"fails"_s;
        // The key is present with null, which for a required key is as bad as leaving it out.
        QTest::newRow("organisation missing")
            << QByteArray(R"({"organization_id": null})") << u"fails"_s;
        // The uploader is optional, as the sample without it reads well, but a value that is sent
        // must still be an integer.
        QTest::newRow("uploader as text")
            << QByteArray(R"({"uploaded_by_user_id": "4"})") << u"fails"_s;
        QTest::newRow("updated at unparsable")
            << QByteArray(R"({"updated_at": "x"})") << u"fails"_s;
        QTest::newRow("upload id of wrong kind")
            << QByteArray(R"({"client_upload_id": 7})") << u"fails"_s;
    }

    void media()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QString actual;
        try {
            const MediaResponse media = MediaResponse::fromJson(patched(parseJson(kMedia), patch));
            // The bools are formatted as integers, hence 1 and 0 in the expected texts. Chained
            // arg calls fill the lowest-numbered marker still left, so their order has to follow
            // %1 to %4.
            actual = u"%1 processing=%2 video=%3 preview=%4"_s.arg(media.processingStatus())
                         .arg(media.isProcessing())
                         .arg(media.isVideo())
                         .arg(text(media.previewUrl()));
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void mediaFields()
    {
        const MediaResponse media = MediaResponse::fromJson(patched(parseJson(kMedia), R"({
            "duration_seconds": 12, "used_in_setlist_count": 5,
            "used_in_setlists": [{"id": 1, "title": "Sunday"}, {"id": 2, "title": "Easter"}]})"));
        QCOMPARE(media.id(), 12);
        QCOMPARE(media.kind(), u"image"_s);
        QCOMPARE(media.name(), u"Sunrise"_s);
        QCOMPARE(media.extension(), u"jpg"_s);
        QCOMPARE(media.contentType(), u"image/jpeg"_s);
        // Sent as the JSON integer 12 and read as a real number.
        QCOMPARE(media.durationSeconds(), 12.0);
        QCOMPARE(media.publicUrl(), u"media/12.jpg"_s);
        QCOMPARE(media.thumbnailUrl(), std::nullopt);
        // The count is kept as sent, not reconciled with the list.
        QCOMPARE(media.usedInSetlistCount(), 5);
        QCOMPARE(media.usedInSetlists().size(), 2);
        // Index 1 holds the second entry sent, so the order of the list is kept.
        QCOMPARE(media.usedInSetlists().at(1).id(), 2);
        QCOMPARE(media.usedInSetlists().at(1).title(), u"Easter"_s);
    }

    void mediaLists_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("duration missing") << QByteArray("{}") << u"duration=absent refs=0"_s;
        // A media duration may have a fraction, unlike a recording's, where 1.5 fails.
        QTest::newRow("duration real")
            << QByteArray(R"({"duration_seconds": 3.5})") << u"duration=3.5 refs=0"_s;
        QTest::newRow("duration as text")
            << QByteArray(R"({"duration_seconds": "3"})") << u"fails"_s;
        // A null list reads as an empty one, just like a missing list. A list with one bad element
        // fails the whole record, as the next rows show, and the element is not skipped.
        QTest::newRow("references null")
            << QByteArray(R"({"used_in_setlists": null})") << u"duration=absent refs=0"_s;
        QTest::newRow("reference as text")
            << QByteArray(R"({"used_in_setlists": ["Sunday"]})") << u"fails"_s;
        QTest::newRow("reference without title")
            << QByteArray(R"({"used_in_setlists": [{"id": 1}]})") << u"fails"_s;
        QTest::newRow("reference without id")
            << QByteArray(R"({"used_in_setlists": [{"title": "Sunday"}]})") << u"fails"_s;
        QTest::newRow("count as real")
            << QByteArray(R"({"used_in_setlist_count": 2.0})") << u"fails"_s;
    }

    void mediaLists()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QString actual;
        try {
            const MediaResponse media = MediaResponse::fromJson(patched(parseJson(kMedia), patch));
            // QString::number writes 3.5 without padding zeros, which is the form used in the
            // expected column.
            actual = u"duration=%1 refs=%2"_s
                         .arg(media.durationSeconds() ? QString::number(*media.durationSeconds())
                                                      : u"absent"_s)
                         .arg(media.usedInSetlists().size());
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void backgroundImage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("complete") << QByteArray(R"({"id": 1, "organization_id": 2, "name": "Sky",
                "public_url": "bg/1.png", "extension": "png", "content_type": "image/png",
                "size_bytes": 10, "uploaded_by_user_id": 3,
                "created_at": "2024-01-01T00:00:00Z", "updated_at": "2024-01-01T00:00:00Z"})")
                                  << u"1|Sky|bg/1.png"_s;
        // The two ids are enough. A missing name and url become empty texts, so joining "1", ""
        // and "" gives "1||".
        QTest::newRow("name and url missing")
            << QByteArray(R"({"id": 1, "organization_id": 2})") << u"1||"_s;
        // These dates must be text but are not parsed, so "last year" and an empty text pass while
        // the number in the next row fails. The media record is stricter and rejects an unparsable
        // updated_at.
        QTest::newRow("dates of any text")
            << QByteArray(R"({"id": 1, "organization_id": 2, "created_at": "last year",
                "updated_at": ""})")
            << u"1||"_s;
        QTest::newRow("numeric created at")
            << QByteArray(R"({"id": 1, "organization_id": 2, "created_at": 1700000000})")
            << u"fails"_s;
        QTest::newRow("organisation missing") << QByteArray(R"({"id": 1})") << u"fails"_s;
        // The size may be left out, as the rows above show, but a value of the wrong kind still
        // fails.
        QTest::newRow("size as text")
            << QByteArray(R"({"id": 1, "organization_id": 2, "size_bytes": "10"})") << u"fails"_s;
        QTest::newRow("extension of wrong kind")
            << QByteArray(R"({"id": 1, "organization_id": 2, "extension": 1})") << u"fails"_s;
    }

    void backgroundImage()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const BackgroundImageResponse image =
                BackgroundImageResponse::fromJson(parseJson(json));
            actual = QStringList{QString::number(image.id()), image.name(), image.publicUrl()}.join(
                u'|');
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void recording_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // Wraps the keys as {"id": 1, keys}, so they must not be empty or end in a comma. The +
        // binds tighter than <<, so the pieces are joined before the row receives them.
        const auto row = [](const char *name, const char *keys, const QString &expected) {
            QTest::newRow(name) << QByteArray(R"({"id": 1, )") + keys + "}" << expected;
        };
        row("snake-case keys",
            R"("song_id": 7, "label": "Take 1", "playback_url": "p1", "duration_seconds": 30)",
            u"Take 1|p1|30"_s);
        // The label is looked up in steps: label first, then filename, then the fixed text
        // "Recording" when neither is sent.
        row("label from filename", R"("song_id": 7, "filename": "take.wav")",
            u"take.wav||absent"_s);
        row("label wins over filename", R"("song_id": 7, "label": "L", "filename": "f")",
            u"L||absent"_s);
        row("no label", R"("song_id": 7)", u"Recording||absent"_s);
        // A null counts as not sent, so the search moves on to the next url key.
        row("playback url null falls through",
            R"("song_id": 7, "playback_url": null, "presignedUrl": "signed")",
            u"Recording|signed|absent"_s);
        // Rows with two usable url keys pin their order. This one puts playbackUrl ahead of url,
        // and the next does the same for presigned_url.
        row("camel playback url", R"("song_id": 7, "playbackUrl": "camel", "url": "plain")",
            u"Recording|camel|absent"_s);
        row("presigned url", R"("song_id": 7, "presigned_url": "ps", "url": "plain")",
            u"Recording|ps|absent"_s);
        row("plain url last", R"("song_id": 7, "url": "plain")", u"Recording|plain|absent"_s);
        row("camel duration", R"("song_id": 7, "durationSeconds": 12)", u"Recording||12"_s);
        // The song id follows the same rule: the null under song_id is skipped and songId supplies
        // the 7.
        row("song id null, camel song id", R"("song_id": null, "songId": 7)",
            u"Recording||absent"_s);
        row("camel song id only", R"("songId": 7)", u"Recording||absent"_s);
        row("no song id", R"("label": "L")", u"fails"_s);
        row("song id of wrong kind", R"("song_id": "7")", u"fails"_s);
        row("camel song id of wrong kind", R"("songId": 7.0)", u"fails"_s);
        // The key is chosen before its kind is checked. playback_url is the first one that is
        // neither missing nor null, so its 5 fails the record although url holds a usable text.
        row("first url key of wrong kind wins", R"("song_id": 7, "playback_url": 5, "url": "u")",
            u"fails"_s);
        row("first label key of wrong kind", R"("song_id": 7, "label": 1, "filename": "f")",
            u"fails"_s);
        row("duration as real", R"("song_id": 7, "duration_seconds": 1.5)", u"fails"_s);
        // Past a day a duration is none: a player would overflow turning it into microseconds.
        row("a day", R"("song_id": 7, "duration_seconds": 86400)", u"Recording||86400"_s);
        // The limit is inclusive: 24 * 60 * 60 = 86400 seconds is kept and 86401 becomes absent.
        // The record itself still reads, so an odd duration does not cost the user the recording.
        row("past a day", R"("song_id": 7, "duration_seconds": 86401)", u"Recording||absent"_s);
        row("negative", R"("song_id": 7, "duration_seconds": -1)", u"Recording||absent"_s);
        // This is the largest signed 64-bit integer, so it passes as an integer and is then
        // dropped for its range. Multiplied by 1000000 for microseconds it would no longer fit.
        row("2^63-1 s", R"("song_id": 7, "duration_seconds": 9223372036854775807)",
            u"Recording||absent"_s);
        // The size and content type do not appear in the compared text, yet a wrong kind in either
        // must still fail the record.
        row("size checked", R"("song_id": 7, "sizeBytes": "big")", u"fails"_s);
        row("content type checked", R"("song_id": 7, "content_type": 3)", u"fails"_s);
        // A number and a list are both accepted as dates, which is looser than the background
        // image, where a numeric created_at fails.
        row("dates of any form", R"("song_id": 7, "created_at": 5, "updatedAt": [])",
            u"Recording||absent"_s);
    }

    void recording()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const RecordingResponse recording = RecordingResponse::fromJson(parseJson(json));
            // The row helper puts id 1 into each object. On a mismatch QCOMPARE leaves the slot
            // here, before the final comparison.
            QCOMPARE(recording.id(), 1);
            actual = QStringList{recording.label(), recording.playbackUrl(),
                                 recording.durationSeconds()
                                     ? QString::number(*recording.durationSeconds())
                                     : u"absent"_s}
                         .join(u'|');
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void slideshowItem_data()
    {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a media item") << QByteArray("{}") << u"media:12 order=2 fit=fill"_s;
        // Without a type, the media id alone makes the entry a media item.
        QTest::newRow("no type but a media id is media")
            << QByteArray(R"({"type": "<missing>"})") << u"media:12 order=2 fit=fill"_s;
        // A countdown needs no media, and null settings read as settings without an image_fit,
        // hence fit=absent.
        QTest::newRow("a countdown without media")
            << QByteArray(R"({"type": "countdown", "media_id": null, "media": null,
                              "settings": null})")
            << u"countdown order=2 fit=absent"_s;
        // An unknown type gives no item instead of an error, so one such entry need not make its
        // caller give up.
        QTest::newRow("an unknown type is skipped")
            << QByteArray(R"({"type": "poll"})") << u"skipped"_s;
        QTest::newRow("no type and no media id is skipped")
            << QByteArray(R"({"type": null, "media_id": null})") << u"skipped"_s;
        // For a media item, missing media or an id of the wrong kind must raise exactly this
        // message. The rows after these two accept a format error with other wording.
        QTest::newRow("a media item whose media is null")
            << QByteArray(R"({"media": null})") << u"fails: Invalid media slideshow item."_s;
        QTest::newRow("a media item whose media id is a text")
            << QByteArray(R"({"media_id": "12"})") << u"fails: Invalid media slideshow item."_s;
        // An empty list is not an empty object: null settings are accepted, [] is not.
        QTest::newRow("settings as a list") << QByteArray(R"({"settings": []})") << u"fails"_s;
        QTest::newRow("order as a real") << QByteArray(R"({"order_index": 1.5})") << u"fails"_s;
        QTest::newRow("created at unparsable")
            << QByteArray(R"({"created_at": "soon"})") << u"fails"_s;
        QTest::newRow("set list missing")
            << QByteArray(R"({"setlist_id": "<missing>"})") << u"fails"_s;
    }

    void slideshowItem()
    {
        QFETCH(QByteArray, patch);
        QFETCH(QString, expected);
        QString actual;
        try {
            // There are three outcomes to keep apart: an item, an empty optional for an entry to
            // skip, and a thrown format error for a broken one.
            const auto item =
                SetlistMediaItemResponse::tryFromJson(patched(parseJson(kSlideshowItem), patch));
            if (!item) {
                actual = u"skipped"_s;
            } else {
                const auto &settings = item->settings();
                // The key is "media:12" for a media item and plain "countdown" for a countdown, so
                // the id is part of it just for media. The contains check comes first because the
                // settings may lack image_fit.
                actual = u"%1 order=%2 fit=%3"_s.arg(item->key())
                             .arg(item->orderIndex())
                             .arg(settings.contains("image_fit")
                                      ? QString::fromStdString(settings["image_fit"])
                                      : u"absent"_s);
                // The sample sends null for resolved and no row changes it, so this holds only if
                // null is turned into an object.
                QVERIFY(item->resolved().is_object());
                // Media is present exactly when the type is media. The countdown row sends null
                // for it and checks the other half of the rule.
                QCOMPARE(item->media().has_value(), item->type() == SetlistMediaItemType::media);
            }
        } catch (const RecordFormatError &error) {
            // Just the one fixed message is kept in full. Other messages shrink to "fails", so
            // rewording a key check does not disturb these rows.
            const QString message = QString::fromUtf8(error.what());
            actual =
                message == "Invalid media slideshow item."_L1 ? u"fails: "_s + message : u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void slideshowInputs()
    {
        // Both inputs are given media id 42, but the countdown must leave it out of its JSON while
        // the media item below writes it.
        const SetlistMediaItemInput countdown{SetlistMediaItemType::countdown, 42,
                                              Json{{"countdown_duration_seconds", 60}}};
        QCOMPARE(
            countdown.toJson().dump(),
            std::string(R"({"type":"countdown","settings":{"countdown_duration_seconds":60}})"));
        // Empty settings are still written as {} and not dropped. As text is compared, the order
        // type, media_id, settings is fixed too.
        const SetlistMediaItemInput media{SetlistMediaItemType::media, 42, Json::object()};
        QCOMPARE(media.toJson().dump(),
                 std::string(R"({"type":"media","media_id":42,"settings":{}})"));
    }

    void backgroundTemplate_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << QByteArray(R"({"id": "dawn", "name": "Dawn",
            "public_url": "dawn.jpg", "created_at": "2024-01-01T00:00:00Z"})")
                               << u"dawn|dawn.jpg"_s;
        QTest::newRow("no address is empty") << QByteArray(R"({"id": "dawn"})") << u"dawn|"_s;
        // No key is required here, not even the id. Two nulls give two empty texts, and just the
        // separator remains.
        QTest::newRow("nulls are empty")
            << QByteArray(R"({"id": null, "public_url": null, "name": null})") << u"|"_s;
        // The time is not parsed, so a text that is no date leaves the record readable.
        QTest::newRow("an unparsable time is no error")
            << QByteArray(R"({"id": "a", "created_at": "whenever"})") << u"a|"_s;
        // Null passes as empty, but a value of another kind fails, even for the name, which the
        // compared text does not show.
        QTest::newRow("a numeric name fails")
            << QByteArray(R"({"id": "a", "name": 3})") << u"fails"_s;
        QTest::newRow("a numeric id fails") << QByteArray(R"({"id": 3})") << u"fails"_s;
    }

    void backgroundTemplate()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const auto record = PresentationBackgroundTemplateResponse::fromJson(parseJson(json));
            // The id is a text here, so it is joined as it is, without a number conversion.
            actual = record.id() + u'|' + record.publicUrl();
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }

    void mediaDelete_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with set lists")
            << QByteArray(R"({"id": 5, "removed_from_setlists": [{"id": 2, "title": "Easter"}]})")
            << u"5:2 Easter"_s;
        // An empty list is fine, but the next row shows that the key itself is required. That
        // differs from used_in_setlists in the media record, which may be missing.
        QTest::newRow("none") << QByteArray(R"({"id": 5, "removed_from_setlists": []})") << u"5:"_s;
        QTest::newRow("list missing") << QByteArray(R"({"id": 5})") << u"fails"_s;
        QTest::newRow("title missing")
            << QByteArray(R"({"id": 5, "removed_from_setlists": [{"id": 2}]})") << u"fails"_s;
        QTest::newRow("id as text")
            << QByteArray(R"({"id": "5", "removed_from_setlists": []})") << u"fails"_s;
    }

    void mediaDelete()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QString actual;
        try {
            const auto reply = MediaDeleteResponse::fromJson(parseJson(json));
            // Entries are appended without a separator between them, which stays readable because
            // the rows send at most one: id 5 with set list 2 gives "5:2 Easter".
            actual = QString::number(reply.id()) + u':';
            for (const MediaSetlistReference &setlist : reply.removedFromSetlists())
                actual += QString::number(setlist.id()) + u' ' + setlist.title();
        } catch (const RecordFormatError &) {
            actual = u"fails"_s;
        }
        QCOMPARE(actual, expected);
    }
};

QTEST_GUILESS_MAIN(TestRecordsMedia)
#include "test_records_media.moc"
