/*
 * Checks the exact HTTP traffic of the song and songbook repositories and how they read replies. A
 * test registers fake replies on the fixture's service, reads a repository from the container,
 * settles one or more calls and then looks at the recorded requests. Queries and bodies are
 * compared as text, so the order of parameters and keys counts too, as does the difference between
 * a missing key and null. Other tests feed malformed records, an expired token or odd paging
 * numbers and check the outcome of the call.
 */
#include "features/library/song_repository.h"
#include "features/library/songbook_repository.h"
#include "library_fixture.h"
#include "models/api/record_format_error.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// QTest columns store their values in QVariant, which needs these types declared. The macro has to
// stand at global scope, hence the full names.
Q_DECLARE_METATYPE(melodeck::SongListFilter)
Q_DECLARE_METATYPE(melodeck::SongCreateFields)
Q_DECLARE_METATYPE(melodeck::SongUpdateFields)
Q_DECLARE_METATYPE(nlohmann::ordered_json)

namespace {

// Joins the decoded parameters in the order they were sent, so "search=ab c" reads as plain text.
// A value holding an ampersand would look like two parameters here, which is why
// searchTextArrivesUnchanged reads its values one by one.
QString queryText(const RecordedRequest &request)
{
    QStringList pairs;
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded))
        pairs.append(key + u'=' + value);
    return pairs.join(u'&');
}

// A null user id leaves the key out altogether instead of sending null, so one argument covers the
// valid, wrongly typed and missing cases.
Json candidate(Json userId)
{
    Json json{{"song_id", 4}, {"title", "Old"}, {"updated_at", "2026-01-02T00:00:00Z"}};
    if (!userId.is_null())
        json["user_id"] = std::move(userId);
    return json;
}

// The order index is taken as Json rather than a number so that a test can put text in its place.
Json membershipRow(qint64 id, qint64 songId, Json orderIndex = 0)
{
    return Json{{"id", id},
                {"songbook_id", 9},
                {"song_id", songId},
                {"order_index", std::move(orderIndex)},
                {"added_at", "2026-01-03T00:00:00Z"},
                {"song", songJson(songId)}};
}

// The row count is independent of the page size and total, so a page can report 2000 songs while
// holding three. With first = 1 and count = 3 the memberships are 1 to 3 and their songs 101 to
// 103.
Json membershipPage(qint64 first, qint64 count, qint64 page, qint64 pageSize, qint64 total)
{
    Json rows = Json::array();
    for (qint64 i = 0; i < count; ++i)
        rows.push_back(membershipRow(first + i, 100 + first + i));
    return pageOf(std::move(rows), page, pageSize, total);
}

} // namespace

class LibraryRepositoriesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listQueryParameterOrder_data();
    void listQueryParameterOrder();
    void searchTextArrivesUnchanged();
    void chordSchemaHeaderOnTextWrites_data();
    void chordSchemaHeaderOnTextWrites();
    void songBodies_data();
    void songBodies();
    void segmentWithoutSourceFailsTheCall();
    void tagSuggestionsKeepOnlyTexts();
    void songbookBodies();
    void copyPreviewIsStrict_data();
    void copyPreviewIsStrict();
    void membershipRowWithTextOrderFailsThePage();
    void coverUploadIsResentWholeAfterRefresh();
    void allSongbookSongsPagesUntilDone_data();
    void allSongbookSongsPagesUntilDone();
};

void LibraryRepositoriesTest::listQueryParameterOrder_data()
{
    QTest::addColumn<bool>("idsOnly");
    QTest::addColumn<SongListFilter>("filter");
    QTest::addColumn<QString>("expected");

    // Sets every filter at once to fix the full order, with paging last. The search is trimmed
    // from "  grace " to "grace", and lists are joined by commas in the order given, not sorted.
    QTest::newRow("every parameter")
        << false
        << SongListFilter{.scope = ApiSongScope::organization,
                          .sortBy = ApiSongSortField::title,
                          .sortOrder = ApiSortOrder::asc,
                          .organizationId = 5,
                          .songbookId = 9,
                          .songbookUnfiled = true,
                          .tags = {u"Wedding"_s, u"Advent"_s},
                          .search = u"  grace "_s,
                          .searchIn = {ApiSongSearchField::title, ApiSongSearchField::lyrics}}
        << u"scope=organization&organization_id=5&songbook_id=9&songbook_unfiled=true&"
           "tags=Wedding,Advent&search=grace&search_in=title,lyrics&sort_by=title&"
           "sort_order=asc&page=2&page_size=20"_s;
    // A search of spaces only is empty after trimming and drops both search and search_in. The
    // scope and sorting shown are the filter's defaults.
    QTest::newRow("blank search and no filters")
        << false << SongListFilter{.search = u"   "_s}
        << u"scope=all_accessible&sort_by=last_opened_at&sort_order=desc&page=2&page_size=20"_s;
    // With a real search and no chosen fields, search_in falls back to title. The inner space of
    // "ab c" stays, and neither page nor page_size is sent.
    QTest::newRow("id list has no paging")
        << true
        << SongListFilter{.scope = ApiSongScope::personal,
                          .sortBy = ApiSongSortField::createdAt,
                          .search = u"ab c"_s}
        << u"scope=personal&search=ab c&search_in=title&sort_by=created_at&sort_order=desc"_s;
}

void LibraryRepositoriesTest::listQueryParameterOrder()
{
    QFETCH(bool, idsOnly);
    QFETCH(SongListFilter, filter);
    QFETCH(QString, expected);

    LibraryFixture fixture;
    // Page 2 of 22 songs at 20 per page leaves 22 - 20 = 2 rows, the count checked below.
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 2, 2, 20, 22)));
    fixture.service.on(u"GET"_s, u"/song/ids"_s,
                       FakeReply::json(200, pageOf(Json::array({{{"id", 1}}}), 1, 1, 1)));
    auto repository = fixture.container().read(songRepositoryProvider);
    if (idsOnly) {
        const auto outcome = settle(repository->listSongIds(filter));
        QCOMPARE(outcome.value->content().size(), 1);
        QCOMPARE(queryText(fixture.service.requests(u"GET"_s, u"/song/ids"_s).first()), expected);
    } else {
        const auto outcome = settle(repository->listSongsPage(makePageRequest(2, 20), filter));
        QCOMPARE(outcome.value->content().size(), 2);
        QCOMPARE(queryText(fixture.service.requests(u"GET"_s, u"/song"_s).first()), expected);
    }
}

void LibraryRepositoriesTest::searchTextArrivesUnchanged()
{
    LibraryFixture fixture;
    fixture.service.on(u"GET"_s, u"/song"_s, FakeReply::json(200, songPage(1, 0, 1, 20, 0)));
    auto repository = fixture.container().read(songRepositoryProvider);
    settle(
        repository->listSongsPage(makePageRequest(1, 20), SongListFilter{.search = u"C++ & b"_s}));
    const RecordedRequest request = fixture.service.requests(u"GET"_s, u"/song"_s).first();
    // An ampersand sent unencoded would end the value after "C++ " and start a new parameter, so
    // this shows that the text was encoded on its way out.
    QCOMPARE(request.query.queryItemValue(u"search"_s, QUrl::FullyDecoded), u"C++ & b"_s);
    QCOMPARE(request.query.queryItemValue(u"search_in"_s, QUrl::FullyDecoded), u"title"_s);
}

void LibraryRepositoriesTest::chordSchemaHeaderOnTextWrites_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("carriesHeader");

    // The HTTP method does not decide whether the header is sent: revive is a POST and settings a
    // PATCH, yet both go without it.
    QTest::newRow("create") << u"create"_s << u"POST"_s << u"/song"_s << true;
    QTest::newRow("update") << u"update"_s << u"PUT"_s << u"/song/1"_s << true;
    QTest::newRow("reinterpret") << u"reinterpret"_s << u"POST"_s
                                 << u"/song/1/notation-segments/2/reinterpret"_s << true;
    QTest::newRow("revive") << u"revive"_s << u"POST"_s << u"/song/1/revive"_s << false;
    QTest::newRow("read") << u"read"_s << u"GET"_s << u"/song/1"_s << false;
    QTest::newRow("settings") << u"settings"_s << u"PATCH"_s << u"/song/1/settings"_s << false;
}

void LibraryRepositoriesTest::chordSchemaHeaderOnTextWrites()
{
    QFETCH(QString, operation);
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(bool, carriesHeader);

    LibraryFixture fixture;
    // The settings call gets an empty object as its data, while the other operations are answered
    // with a song.
    const Json reply = operation == u"settings" ? envelope(Json::object()) : envelope(songJson(1));
    fixture.service.on(method, path, FakeReply::json(200, reply));
    auto repository = fixture.container().read(songRepositoryProvider);
    bool finished = false;
    // The last branch takes whatever is not named above it, so a new operation in the data needs
    // its own branch or it would run the settings call.
    if (operation == u"create")
        finished = settle(repository->createSong({.title = u"T"_s, .content = u"C"_s})).finished;
    else if (operation == u"update")
        finished = settle(repository->updateSong(1, {.title = u"T"_s})).finished;
    else if (operation == u"reinterpret")
        finished =
            settle(repository->reinterpretSongNotationSegment(1, 2, 3, u"german"_s)).finished;
    else if (operation == u"revive")
        finished = settle(repository->reviveSong(1)).finished;
    else if (operation == u"read")
        finished = settle(repository->getSong(1)).finished;
    else
        finished = settle(repository->patchSongSettings(1, Json{{"font", 3}})).finished;
    QVERIFY(finished);
    const RecordedRequest request = fixture.service.requests(method, path).first();
    // A missing header compares equal to an empty QByteArray, so the rows without the header
    // expect an empty value.
    QCOMPARE(request.header("X-Chord-Schema-Version"), carriesHeader ? "1"_ba : QByteArray());
    if (operation == u"reinterpret")
        QCOMPARE(request.json().dump(), R"({"profile_id":"german","base_song_version":3})");
}

void LibraryRepositoriesTest::songBodies_data()
{
    // This flag picks which of the two field columns is used; the other one holds a default value
    // that the test does not read.
    QTest::addColumn<bool>("create");
    QTest::addColumn<SongCreateFields>("createFields");
    QTest::addColumn<SongUpdateFields>("updateFields");
    QTest::addColumn<QString>("expected");

    // The author is sent under the key "artist". The favourite flag goes out even when it was not
    // set, whereas unset optional fields and empty tags leave no key.
    QTest::newRow("create, personal, no tags")
        << true << SongCreateFields{.title = u"T"_s, .content = u"C"_s, .author = u"A"_s}
        << SongUpdateFields{}
        << uR"({"title":"T","content":"C","artist":"A","is_favorite":false})"_s;
    QTest::newRow("create in an organisation with tags")
        << true
        << SongCreateFields{.title = u"T"_s,
                            .content = u"C"_s,
                            .tempoBpm = 90,
                            .organizationId = 4,
                            .tags = {u"x"_s}}
        << SongUpdateFields{}
        << uR"({"title":"T","content":"C","tempo_bpm":90,"is_favorite":false,"organization_id":4,"tags":["x"]})"_s;
    // With the tone range switched on, both ends are sent and the missing one becomes null, so
    // that an old high tone is not left standing beside the new low one.
    QTest::newRow("update with only a low tone sends both range keys")
        << false << SongCreateFields{}
        << SongUpdateFields{.baseSongVersion = 3,
                            .toneRangeLow = u"C3"_s,
                            .includeToneRangeMetadata = true}
        << uR"({"base_song_version":3,"tone_range_low":"C3","tone_range_high":null})"_s;
    // Tags that are set but empty are sent as [], which differs from unset tags, whose key is left
    // out. The note has no text, so its switch alone makes it null.
    QTest::newRow("update clears the note and sends empty tags")
        << false << SongCreateFields{}
        << SongUpdateFields{.tags = QStringList(), .includeNote = true}
        << uR"({"note":null,"tags":[]})"_s;
    // The high tone and the audio address are filled in here but do not reach the body, because
    // the switches for them are off. Title and author need no switch.
    QTest::newRow("update without switches sends only what is given")
        << false << SongCreateFields{}
        << SongUpdateFields{.title = u"T"_s,
                            .author = u"A"_s,
                            .toneRangeHigh = u"G5"_s,
                            .audioUrl = u"https://a"_s}
        << uR"({"title":"T","artist":"A"})"_s;
}

void LibraryRepositoriesTest::songBodies()
{
    QFETCH(bool, create);
    QFETCH(SongCreateFields, createFields);
    QFETCH(SongUpdateFields, updateFields);
    QFETCH(QString, expected);

    LibraryFixture fixture;
    fixture.service.on(u"POST"_s, u"/song"_s, FakeReply::json(200, envelope(songJson(1))));
    fixture.service.on(u"PUT"_s, u"/song/1"_s, FakeReply::json(200, envelope(songJson(1))));
    auto repository = fixture.container().read(songRepositoryProvider);
    if (create)
        QVERIFY(settle(repository->createSong(createFields)).value);
    else
        QVERIFY(settle(repository->updateSong(1, updateFields)).value);
    const RecordedRequest request = fixture.service.requests().last();
    // Compares the serialized text, not the parsed objects, so a changed key order or a null in
    // place of a missing key fails the row.
    QCOMPARE(QString::fromStdString(request.json().dump()), expected);
}

void LibraryRepositoriesTest::segmentWithoutSourceFailsTheCall()
{
    LibraryFixture fixture;
    // The source names its index and kind but has no transcription, which the parser demands.
    const Json segment{{"segment_index", 0},
                       {"source", {{"source_index", 0}, {"source_kind", "text"}}},
                       {"mode", "detected"}};
    fixture.service.on(u"GET"_s, u"/song/1/notation-segments"_s,
                       FakeReply::json(200, envelope(Json::array({segment}))));
    auto repository = fixture.container().read(songRepositoryProvider);
    const auto outcome = settle(repository->getSongNotationSegments(1));
    // One incomplete segment makes the whole call fail; it is not skipped and no partial list
    // comes back.
    const auto failure = outcome.errorAs<RecordFormatError>();
    QVERIFY(failure);
    QCOMPARE(QString::fromUtf8(failure->what()), u"Missing notation source transcription"_s);
}

void LibraryRepositoriesTest::tagSuggestionsKeepOnlyTexts()
{
    LibraryFixture fixture;
    // Unlike the segments above, entries of the wrong type are tolerated here: the number and the
    // null are dropped and the two texts keep their order.
    fixture.service.on(
        u"GET"_s, u"/song/tags/suggest"_s,
        FakeReply::json(200, envelope(Json::array({"Advent", 3, nullptr, "Easter"}))));
    auto repository = fixture.container().read(songRepositoryProvider);
    const auto outcome = settle(repository->suggestSongTags(u"  ad "_s, 8));
    QCOMPARE(*outcome.value, QStringList({u"Advent"_s, u"Easter"_s}));
    // The typed text is trimmed from "  ad " to "ad", and a limit of 20 is sent although the
    // caller gave none.
    QCOMPARE(queryText(fixture.service.requests().last()),
             u"query=ad&organization_id=8&limit=20"_s);
}

void LibraryRepositoriesTest::songbookBodies()
{
    LibraryFixture fixture;
    const Json songbook = songbookJson(9);
    fixture.service.on(u"POST"_s, u"/songbook"_s, FakeReply::json(200, envelope(songbook)));
    fixture.service.on(u"PUT"_s, u"/songbook/9"_s, FakeReply::json(200, envelope(songbook)));
    fixture.service.on(u"POST"_s, u"/songbook/9/songs"_s,
                       FakeReply::json(200, envelope(membershipRow(1, 5))));
    auto repository = fixture.container().read(songbookRepositoryProvider);
    // The checks below pick requests by position, so these four calls must stay in this order. The
    // first two differ only in the organisation id.
    QVERIFY(settle(repository->createSongbook(u"#fff"_s, u"music"_s, u"Hymns"_s)).value);
    QVERIFY(settle(repository->createSongbook(u"#fff"_s, u"music"_s, u"Hymns"_s, 4)).value);
    QVERIFY(settle(repository->updateSongbook(9, u"#000"_s, u"star"_s, u"Psalms"_s)).value);
    QVERIFY(settle(repository->addSongToSongbook(9, 5)).value);
    const auto requests = fixture.service.requests();
    // Without an organisation the key is absent, not null; the second request shows it appended at
    // the end.
    QCOMPARE(requests.at(0).json().dump(),
             R"({"name":"Hymns","cover_color":"#fff","cover_icon":"music"})");
    QCOMPARE(requests.at(1).json().dump(),
             R"({"name":"Hymns","cover_color":"#fff","cover_icon":"music","organization_id":4})");
    QCOMPARE(requests.at(2).json().dump(),
             R"({"name":"Psalms","cover_color":"#000","cover_icon":"star"})");
    // The caller passed no position, so 0 is sent.
    QCOMPARE(requests.at(3).json().dump(), R"({"song_id":5,"order_index":0})");
}

void LibraryRepositoriesTest::copyPreviewIsStrict_data()
{
    QTest::addColumn<Json>("userId");
    QTest::addColumn<bool>("parses");

    // The text "12" is rejected rather than converted to a number. Json() is null, which
    // candidate() turns into a missing key.
    QTest::newRow("integer user id") << Json(12) << true;
    QTest::newRow("text user id") << Json("12") << false;
    QTest::newRow("no user id") << Json() << false;
}

void LibraryRepositoriesTest::copyPreviewIsStrict()
{
    QFETCH(Json, userId);
    QFETCH(bool, parses);

    LibraryFixture fixture;
    // The user id under test sits three levels down, in a conflict of a song of the preview, so
    // the strict check has to reach nested records.
    const Json preview{{"target", {{"type", "organization"}, {"organization_id", 3}}},
                       {"songs", Json::array({{{"source_song_id", 1},
                                               {"title", "New"},
                                               {"conflicts", Json::array({candidate(userId)})}}})}};
    fixture.service.on(u"POST"_s, u"/song/copy/bulk/preview"_s,
                       FakeReply::json(200, envelope(preview)));
    auto repository = fixture.container().read(songRepositoryProvider);
    const auto outcome =
        settle(repository->previewBulkCopySongs({1}, SongCopyTarget::organization(3)));
    QCOMPARE(outcome.value.has_value(), parses);
    // Exactly one of value and format error is expected, so a bad user id may not give a preview
    // with that conflict left out.
    QCOMPARE(outcome.errorAs<RecordFormatError>().has_value(), !parses);
    // Holds for the failing rows as well, because the request is sent before the reply is parsed.
    QCOMPARE(fixture.service.requests().first().json().dump(),
             R"({"source_song_ids":[1],"target":{"type":"organization","organization_id":3}})");
    // The value may be read only when parsing succeeded; in the other rows it is empty.
    if (parses)
        QCOMPARE(outcome.value->songs().first().conflicts().first().songId(), 4);
}

void LibraryRepositoriesTest::membershipRowWithTextOrderFailsThePage()
{
    LibraryFixture fixture;
    // The first row is valid and the second has the text "1" as its order index. The single bad
    // row fails the page, so the good one is not returned either.
    fixture.service.on(
        u"GET"_s, u"/songbook/9/songs"_s,
        FakeReply::json(
            200, pageOf(Json::array({membershipRow(1, 5), membershipRow(2, 6, "1")}), 1, 20, 2)));
    auto repository = fixture.container().read(songbookRepositoryProvider);
    const auto outcome = settle(repository->listSongbookSongsPage(9, makePageRequest(1, 20)));
    QVERIFY(outcome.errorAs<RecordFormatError>());
    // The call names no sorting, so this also fixes the default of title, ascending.
    QCOMPARE(queryText(fixture.service.requests().first()),
             u"sort_by=title&sort_order=asc&page=1&page_size=20"_s);
}

void LibraryRepositoriesTest::coverUploadIsResentWholeAfterRefresh()
{
    LibraryFixture fixture;
    // Valid for 72000 seconds, or 20 hours, from the fixture's clock, so the new token does not
    // count as expired itself.
    const QString newToken = jwtExpiringAt(fixture.now().addSecs(72000), u"new"_s);
    Json songbook = songbookJson(9);
    songbook["cover_image_url"] = "https://img/9.png";
    // Answers by token: any other token than the new one gets the expired code, which is what sets
    // off the refresh. The upload can succeed only once the new token is in use.
    fixture.service.on(u"POST"_s, u"/songbook/9/cover"_s,
                       [newToken, songbook](const RecordedRequest &r) {
                           if (QString::fromUtf8(r.header("token")) == newToken)
                               return FakeReply::json(200, envelope(songbook));
                           return FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}});
                       });
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, envelope(Json{{"access_token", newToken.toStdString()},
                                                          {"refresh_token", "refresh-2"}})));
    auto repository = fixture.container().read(songbookRepositoryProvider);
    const auto outcome = settle(repository->uploadCoverImage(9, "PNGBYTES"_ba, u"cover.png"_s));
    QCOMPARE(outcome.value->coverImageUrl(), std::optional(u"https://img/9.png"_s));
    const auto sends = fixture.service.requests(u"POST"_s, u"/songbook/9/cover"_s);
    // One send with the old token and one after the refresh; a third would mean that the retry
    // repeats itself.
    QCOMPARE(sends.size(), 2);
    // The body is checked on both sends, because upload data used up by the first one would leave
    // the second without its file part.
    for (const RecordedRequest &send : sends) {
        QVERIFY(send.body.contains("name=\"file\"; filename=\"cover.png\""));
        QVERIFY(send.body.contains("PNGBYTES"));
    }
}

void LibraryRepositoriesTest::allSongbookSongsPagesUntilDone_data()
{
    QTest::addColumn<QList<Json>>("pages");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("rows");

    // The reported numbers decide, not the rows received: 1 * 2000 covers the total of 2000, so
    // the call stops although the page holds just three rows.
    QTest::newRow("exactly 2000 songs: one request")
        << QList<Json>{membershipPage(1, 3, 1, 2000, 2000)} << 1 << 3;
    // One song more than a page holds: 2000 is less than 2001, so page 2 is fetched and adds its
    // single row, 3 + 1 = 4.
    QTest::newRow("2001 songs: two requests")
        << QList<Json>{membershipPage(1, 3, 1, 2000, 2001), membershipPage(4, 1, 2, 2000, 2001)}
        << 2 << 4;
    // A page size of 0 says nothing about how many pages there are, so the call goes on until a
    // page has no rows: 2 + 2 + 0 = 4 rows from three requests, even though the total says 5.
    QTest::newRow("page size 0 ends at the empty page")
        << QList<Json>{membershipPage(1, 2, 1, 0, 5), membershipPage(3, 2, 2, 0, 5),
                       membershipPage(5, 0, 3, 0, 5)}
        << 3 << 4;
    // With 10 songs reported at 2 per page, a second request follows. It adds nothing to the two
    // rows and ends the loop; without such a stop, a page that keeps coming back would be asked
    // for again and again.
    QTest::newRow("a service that ignores the page number is asked twice")
        << QList<Json>{membershipPage(1, 2, 1, 2, 10)} << 2 << 2;
}

void LibraryRepositoriesTest::allSongbookSongsPagesUntilDone()
{
    QFETCH(QList<Json>, pages);
    QFETCH(int, requests);
    QFETCH(int, rows);

    LibraryFixture fixture;
    QList<FakeReply> replies;
    for (const Json &page : pages)
        replies.append(FakeReply::json(200, page));
    // The replies are handed out in sequence whatever page is asked for, so the page numbers
    // inside them are free to disagree with the request.
    fixture.service.onSequence(u"GET"_s, u"/songbook/9/songs"_s, replies);
    auto repository = fixture.container().read(songbookRepositoryProvider);
    const auto outcome = settle(repository->listAllSongbookSongs(9));
    QCOMPARE(outcome.value->size(), rows);
    const auto sent = fixture.service.requests(u"GET"_s, u"/songbook/9/songs"_s);
    // The number of requests is checked beside the rows, since a needless extra fetch would not
    // show in the result.
    QCOMPARE(sent.size(), requests);
    // The first request asks for 2000 rows even in the cases where the reply then reports a page
    // size of 0 or 2.
    QCOMPARE(queryText(sent.first()), u"sort_by=title&sort_order=asc&page=1&page_size=2000"_s);
}

QTEST_GUILESS_MAIN(LibraryRepositoriesTest)
#include "test_library_repositories.moc"
