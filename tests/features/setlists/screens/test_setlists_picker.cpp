/*
 * Runs the song picker's state objects against a scripted song service and a clock that moves only
 * when a test advances it, then checks the requests sent, the signals raised and the state left
 * behind. Most tests build a Picker fixture, which registers the replies first, and call open(),
 * which sets the properties before attaching the state to the container. They wait for the first
 * rows before choosing songs, because a choice is made by row number. Requests pile up in the
 * fixture's service for the whole test, so counts are totals, not the number since the last step.
 * The last test repeats the main paths through the real dialogs, sharing the fixture's registry
 * and service.
 */
#include "../../chords/chord_test_catalog.h"
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/setlists/domain/live_add_song_draft.h"
#include "features/setlists/ports/setlist_song_picker_port.h"
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "features/setlists/screens/picker/add_songs_to_setlist_dialog_state.h"
#include "features/setlists/screens/picker/duplicate_setlist_songs_state.h"
#include "features/setlists/screens/picker/song_picker_filter_dialog_state.h"
#include "model_testers.h"
#include "models/api/song_tags.h"
#include "screen_test_support.h"
#include "setlists_screen_test_case.h"
#include "setlists_test_root_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Songs 1..45 (1, 4, 7, ... personal, the others of organisation 4); pages of the asked size.
FakeReply libraryPage(const RecordedRequest &request)
{
    const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
    const qint64 size = request.query.queryItemValue(u"page_size"_s).toLongLong();
    const QString search = request.query.queryItemValue(u"search"_s);
    Json items = Json::array();
    // A search finds two songs whatever its text, so a row count of 2 means search results and 20
    // means an unfiltered first page.
    const qint64 total = search.isEmpty() ? 45 : 2;
    // With a size of 20, page 2 gives ids 21 to 40 and page 3 stops at 45, the total.
    for (qint64 id = (page - 1) * size + 1; id <= std::min(total, page * size); ++id) {
        // Song 12 leaves remainder 0 and belongs to organisation 4, while song 1 leaves 1 and has
        // no organisation. The chat test relies on both.
        Json song =
            songJson(id, u"Song %1"_s.arg(id, 2, 10, QChar(u'0')), u"2026-01-01T10:00:00Z"_s,
                     id % 3 != 1 ? std::optional<qint64>(4) : std::nullopt);
        song["author"] = "Anon";
        items.push_back(song);
    }
    return FakeReply::json(200, pageOf(items, page, size, total));
}

// The numbers are padded to two digits, giving "Tag 00", "Tag 01" and so on, so each tag has its
// own key and none equals "hymn".
Json tagList(int count)
{
    Json tags = Json::array();
    for (int i = 0; i < count; ++i)
        tags.push_back(u"Tag %1"_s.arg(i, 2, 10, QChar(u'0')).toStdString());
    return tags;
}

// Shared setup for the picker tests: the song library, tag suggestions, an empty organisation list
// and set 5. A test may call service.on() again for the same path to change a reply.
struct Picker : SetlistsFixture
{
    // Provider overrides have to be handed over here, because they go straight to the base
    // fixture's constructor. A test that needs different ones builds a second Picker.
    explicit Picker(std::vector<Override> extra = {})
        : SetlistsFixture(withCatalog(std::move(extra)))
    {
        service.on(u"GET"_s, u"/song"_s, &libraryPage);
        service.on(u"GET"_s, u"/song/tags/suggest"_s,
                   FakeReply::json(200, envelope(Json::array({"Advent", "hymn", "Easter"}))));
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, envelope(Json::array())));
        // Holds the same two entries that open() passes as existingSongs, so the service and the
        // dialog agree on what set 5 contains.
        service.on(
            u"GET"_s, u"/setlist/5"_s,
            FakeReply::json(200, envelope(detailJson(
                                     5, Json::array({entryJson(51, 2, 0), entryJson(52, 3, 1)})))));
        // toast() later reads its message from this same notifier.
        container().notifier(appToastProvider).attachHost();
    }
    // Static because it runs while the base class is still being constructed, before there is a
    // Picker to call it on.
    static std::vector<Override> withCatalog(std::vector<Override> overrides)
    {
        overrides.push_back(
            chordRenderingProvider.overrideWithValue(ChordRendering(assetParser())));
        return overrides;
    }
    // A picker of set 5, whose entries hold songs 2 and 3.
    std::unique_ptr<AddSongsToSetlistDialogState> open(const QVariantMap &flags = {})
    {
        auto picker = std::make_unique<AddSongsToSetlistDialogState>();
        // The default of 5 applies only when the key is absent. A test that passes setlistId with
        // an empty QVariant gets a picker without a set.
        picker->setProperty("setlistId", flags.value(u"setlistId"_s, 5));
        picker->setProperty("existingSongs", QVariantList{QVariant::fromValue(existing(51, 2, 0)),
                                                          QVariant::fromValue(existing(52, 3, 1))});
        // Runs after the defaults, so a flag can replace them. Each key must match a declared
        // property exactly: Qt would store an unknown name as a dynamic property and the test
        // would carry on without the mode it wanted.
        for (auto it = flags.cbegin(); it != flags.cend(); ++it)
            picker->setProperty(it.key().toUtf8().constData(), it.value());
        // Attached last, since the first song request already depends on the mode, as
        // modeDefaults() checks through its sort and scope.
        picker->attach(container());
        return picker;
    }
    // Parses the same JSON the service would send, so the dialog receives a real response object.
    // It is static so that dialogsOnScreen() can use it for dialog properties.
    static SetlistSongResponse existing(qint64 id, qint64 songId, qint64 order)
    {
        return SetlistSongResponse::fromJson(entryJson(id, songId, order));
    }
    // Returns false if the rows don't arrive in time, so callers wrap it in QVERIFY. Row numbers
    // mean nothing until it has succeeded.
    bool rowsShown(AddSongsToSetlistDialogState &picker)
    {
        return waitUntil([&] { return picker.listMode() == u"rows"_s; });
    }
    QString toast() { return container().notifier(appToastProvider).message(); }
    // Counts over every song request since the fixture was built. To prove that a step caused a
    // request, match something only that step sends or compare with a count taken before it.
    int songRequests(const std::function<bool(const RecordedRequest &)> &match)
    {
        int count = 0;
        for (const RecordedRequest &request : service.requests(u"GET"_s, u"/song"_s))
            count += match(request) ? 1 : 0;
        return count;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot with the same name before the suffix.
class SetlistsPickerTest : public SetlistsScreenTestCase
{
    Q_OBJECT
private Q_SLOTS:
    void tagKeys_data();
    void tagKeys();
    void sortLabels_data();
    void sortLabels();
    void modeDefaults_data();
    void modeDefaults();
    void filterDialogRules();
    void filterSuggestionsStayFewAndUnchosen();
    void searchWaitsForThreeLettersAndShowsWhatIsMissing();
    void pagesLoadOnlyNearTheEndOfAScrollingList();
    void appliedFilterSwitchesListsAndLastViewedIsDescending();
    void repeatsAreConfirmedFirst_data();
    void repeatsAreConfirmedFirst();
    void duplicateDialogTicksEverySong();
    void failedAddToastsAndKeepsTheChoice();
    void liveAddReturnsOneSongAndItsPosition();
    void chatAttachmentPicksOneOrganisationSong();
    void dialogsOnScreen();
};

void SetlistsPickerTest::tagKeys_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("normalized");
    QTest::addColumn<QString>("firstKey");
    // Upper-casing turns "ß" into "SS", so the key is longer than the tag. The normalised tag is
    // only trimmed and keeps its own spelling.
    QTest::newRow("sharp s") << QStringList{u" straße "_s} << QStringList{u"straße"_s}
                             << u"STRASSE"_s;
    // " Hymn" and "hymn " share the key HYMN, so the first one stays, trimmed, and the second is
    // dropped along with the empty tag. The result is sorted without regard to case: by character
    // code "Hymn" would come before "advent".
    QTest::newRow("repeat in other case") << QStringList{u" Hymn"_s, u"hymn "_s, u""_s, u"advent"_s}
                                          << QStringList{u"advent"_s, u"Hymn"_s} << u"HYMN"_s;
    // A tag of spaces has an empty key and disappears from the normalised list.
    QTest::newRow("blank only") << QStringList{u"  "_s} << QStringList{} << u""_s;
}

void SetlistsPickerTest::tagKeys()
{
    QFETCH(QStringList, tags);
    QFETCH(QStringList, normalized);
    QFETCH(QString, firstKey);
    QCOMPARE(normalizeSongTags(tags), normalized);
    // The key is taken from the raw first tag, spaces included, so songTagKey() has to trim by
    // itself. Each data row needs at least one tag for first() to be valid.
    QCOMPARE(songTagKey(tags.first()), firstKey);
}

void SetlistsPickerTest::sortLabels_data()
{
    // The enums travel through the table as plain ints and are cast back in sortLabels().
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("key");
    // Ascending is given on purpose: last viewed has one label, whichever order comes with it.
    QTest::newRow("last viewed") << int(ApiSongSortField::lastOpenedAt) << int(ApiSortOrder::asc)
                                 << u"songbook.last_viewed"_s;
    QTest::newRow("newest") << int(ApiSongSortField::createdAt) << int(ApiSortOrder::desc)
                            << u"songbook.newest_first"_s;
    QTest::newRow("oldest") << int(ApiSongSortField::createdAt) << int(ApiSortOrder::asc)
                            << u"songbook.oldest_first"_s;
    QTest::newRow("a to z") << int(ApiSongSortField::title) << int(ApiSortOrder::asc)
                            << u"songbook.title_a_z"_s;
    QTest::newRow("z to a") << int(ApiSongSortField::title) << int(ApiSortOrder::desc)
                            << u"songbook.title_z_a"_s;
}

void SetlistsPickerTest::sortLabels()
{
    QFETCH(int, field);
    QFETCH(int, order);
    QFETCH(QString, key);
    QCOMPARE(sortFilterLabelKey(ApiSongSortField(field), ApiSortOrder(order)), key);
}

void SetlistsPickerTest::modeDefaults_data()
{
    QTest::addColumn<QVariantMap>("flags");
    QTest::addColumn<QString>("sortBy");
    QTest::addColumn<QString>("searchIn");
    QTest::addColumn<QString>("filterArea");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("confirm");
    // An empty searchIn means the mode has no scopes to choose. modeDefaults() then expects a
    // search to go out with "title" alone.
    QTest::newRow("add") << QVariantMap{} << u"title asc"_s << u""_s << u"none"_s << u"Add a song"_s
                         << u"Done"_s;
    QTest::newRow("live") << QVariantMap{{u"liveMode"_s, true}} << u"last_opened_at desc"_s
                          << u"title,author,lyrics"_s << u"chips"_s
                          << u"Add a song to the live set"_s << u"Add"_s;
    // Adding at a position differs from plain live mode in two ways: lyrics are not searched, and
    // the filters sit in a bar instead of chips.
    QTest::newRow("live add") << QVariantMap{{u"liveMode"_s, true}, {u"liveAddAtPosition"_s, true}}
                              << u"last_opened_at desc"_s << u"title,author"_s << u"bar"_s
                              << u"Add a song to the live set"_s << u"Add"_s;
    // The set is cleared and an organisation given, which moves the request to the organisation
    // scope. The confirm label is empty because choosing a song closes the picker at once.
    QTest::newRow("chat") << QVariantMap{{u"liveMode"_s, true},
                                         {u"chatAttachment"_s, true},
                                         {u"setlistId"_s, QVariant()},
                                         {u"organizationId"_s, 4}}
                          << u"last_opened_at desc"_s << u"title,author,lyrics"_s << u"bar"_s
                          << u"Attach a song"_s << u""_s;
}

void SetlistsPickerTest::modeDefaults()
{
    QFETCH(QVariantMap, flags);
    QFETCH(QString, sortBy);
    QFETCH(QString, searchIn);
    QFETCH(QString, filterArea);
    QFETCH(QString, title);
    QFETCH(QString, confirm);
    Picker f;
    auto picker = f.open(flags);
    QVERIFY(f.rowsShown(*picker));
    QCOMPARE(picker->filterArea(), filterArea);
    QCOMPARE(picker->title(), title);
    QCOMPARE(picker->confirmLabel(), confirm);
    // The first request comes from attach(), before the test has touched anything, so it shows the
    // bare defaults of the mode.
    const RecordedRequest first = f.service.requests(u"GET"_s, u"/song"_s).first();
    QCOMPARE(first.query.queryItemValue(u"sort_by"_s) + u' ' +
                 first.query.queryItemValue(u"sort_order"_s),
             sortBy);
    QCOMPARE(first.query.queryItemValue(u"scope"_s),
             flags.contains(u"organizationId"_s) ? u"organization"_s : u"personal"_s);
    QCOMPARE(first.query.queryItemValue(u"page_size"_s), u"20"_s);
    // The search fields go out with a search only.
    picker->setSearchQuery(u"son"_s);
    // Three letters are enough to search, and the request leaves 400 ms after typing stops.
    f.registry.clock.advance(400ms);
    QVERIFY(f.waitUntil([&] {
        return f.songRequests(
                   [](const RecordedRequest &r) { return r.query.hasQueryItem(u"search"_s); }) == 1;
    }));
    const auto searched = f.service.requests(u"GET"_s, u"/song"_s).last();
    // Full decoding turns an escaped comma back into a plain one, so the comparison holds whether
    // or not the client escapes the list.
    QCOMPARE(searched.query.queryItemValue(u"search_in"_s, QUrl::FullyDecoded),
             searchIn.isEmpty() ? u"title"_s : searchIn);
}

void SetlistsPickerTest::filterDialogRules()
{
    Picker f;
    SongPickerFilterDialogState draft;
    // Two spellings of one tag go in, and attaching leaves a single trimmed "hymn". The two false
    // values are the search scopes that reset() turns on later.
    draft.setInitialSelection(SongPickerFilterSelection{
        ApiSongSortField::title, ApiSortOrder::desc, false, false, {u" hymn"_s, u"Hymn"_s}}
                                  .toVariant());
    draft.attach(f.container());
    QCOMPARE(draft.selectedTags(), QStringList{u"hymn"_s});
    // Choosing a field sets that field's own default order: newest first for the creation date,
    // then A to Z for the title, although this draft began with the title descending.
    draft.selectSortBy(u"createdAt"_s);
    QVERIFY(!draft.ascending());
    draft.selectSortBy(u"title"_s);
    QVERIFY(draft.ascending());
    draft.selectSortBy(u"lastOpenedAt"_s);
    // Last viewed ignores a request for ascending order, so the selection still says descending.
    draft.chooseAscending(true);
    QCOMPARE(draft.selection().sortOrder, ApiSortOrder::desc);

    // A tag differing only in case or spaces from a chosen one changes nothing.
    draft.selectTag(u"  HYMN "_s);
    QCOMPARE(draft.selectedTags(), QStringList{u"hymn"_s});
    // Choosing a suggestion also clears the typed text, and the new tag takes its sorted place
    // before "hymn".
    draft.setTagQuery(u"ad"_s);
    draft.selectTag(u" Advent"_s);
    QCOMPARE(draft.selectedTags(), (QStringList{u"Advent"_s, u"hymn"_s}));
    QCOMPARE(draft.tagQuery(), QString());
    // Removal compares keys too, so "ADVENT" removes the tag stored as "Advent".
    draft.removeTag(u"ADVENT"_s);
    QCOMPARE(draft.selectedTags(), QStringList{u"hymn"_s});

    // Reset turns both scopes on and clears the tags; only the result returns them.
    draft.reset();
    QVERIFY(draft.searchAuthor() && draft.searchLyrics());
    QVERIFY(draft.selectedTags().isEmpty());
    // The result carries the enum's name, "lastOpenedAt", not the "last_opened_at" that goes out
    // in a song request.
    QCOMPARE(draft.result().value(u"sortBy"_s).toString(), u"lastOpenedAt"_s);
    QCOMPARE(draft.result().value(u"sortOrder"_s).toString(), u"desc"_s);
}

void SetlistsPickerTest::filterSuggestionsStayFewAndUnchosen()
{
    Picker f;
    Json tags = tagList(15);
    // Added with spaces and in lower case, so it equals the chosen "Hymn" only by key.
    tags.push_back(" hymn ");
    f.service.on(u"GET"_s, u"/song/tags/suggest"_s, FakeReply::json(200, envelope(tags)));
    SongPickerFilterDialogState draft;
    draft.setInitialSelection(SongPickerFilterSelection{
        ApiSongSortField::title, ApiSortOrder::asc, false, false, {u"Hymn"_s}}
                                  .toVariant());
    draft.attach(f.container());
    // Suggestions wait 220 ms. At 219 ms nothing may have been asked for, and settling first gives
    // a request sent too early the chance to show up.
    f.registry.clock.advance(219ms);
    f.registry.settle();
    QCOMPARE(f.service.count(u"GET"_s, u"/song/tags/suggest"_s), 0);
    f.registry.clock.advance(1ms);
    QVERIFY(f.waitUntil([&] { return !draft.loadingSuggestions() && draft.hasSuggestions(); }));
    // Sixteen tags come back. Without the chosen one 15 remain, and the list is held to 12.
    QCOMPARE(draft.suggestions().size(), 12);
    for (const QString &tag : draft.suggestions())
        QVERIFY2(songTagKey(tag) != u"HYMN"_s, qPrintable(tag));

    // A failing request leaves nothing to suggest.
    f.service.on(u"GET"_s, u"/song/tags/suggest"_s, FakeReply::json(500, Json::object()));
    draft.setTagQuery(u"zz"_s);
    f.registry.clock.advance(220ms);
    // Both conditions are needed: the count reaches 2 while the reply may still be on its way, and
    // a finished load alone could be the one before. The 2 includes the first, successful request.
    QVERIFY(f.waitUntil([&] {
        return f.service.count(u"GET"_s, u"/song/tags/suggest"_s) == 2 &&
               !draft.loadingSuggestions();
    }));
    QVERIFY(draft.suggestions().isEmpty());
}

void SetlistsPickerTest::searchWaitsForThreeLettersAndShowsWhatIsMissing()
{
    Picker f;
    auto picker = f.open();
    QVERIFY(f.rowsShown(*picker));
    const auto searches = [&] {
        return f.songRequests(
            [](const RecordedRequest &r) { return r.query.hasQueryItem(u"search"_s); });
    };
    // Two letters are too few to search. The hint appears only after two full seconds, checked
    // here as 1999 ms and then one more.
    picker->setSearchQuery(u"so"_s);
    f.registry.clock.advance(1999ms);
    f.registry.settle();
    QVERIFY(!picker->showMinLengthHint());
    f.registry.clock.advance(1ms);
    QVERIFY(picker->showMinLengthHint());
    // Three letters needed less the two typed leaves 1.
    QCOMPARE(picker->minLengthRemaining(), 1);

    picker->setSearchQuery(u"son"_s);
    QVERIFY(!picker->showMinLengthHint());
    // One millisecond short of the 400 ms delay, so no search may have gone out yet.
    f.registry.clock.advance(399ms);
    f.registry.settle();
    QCOMPARE(searches(), 0);
    f.registry.clock.advance(1ms);
    // Waits for the rows as well as the request, since the row count below is right only once the
    // reply has been applied.
    QVERIFY(f.waitUntil([&] { return searches() == 1 && picker->listMode() == u"rows"_s; }));
    QCOMPARE(picker->appliedSearchQuery(), u"son"_s);
    QCOMPARE(picker->rows()->rowCount(), 2);

    // Under three letters the unfiltered list comes back from its first page.
    const int unfilteredBefore = f.songRequests([](const RecordedRequest &r) {
        return !r.query.hasQueryItem(u"search"_s) && r.query.queryItemValue(u"page"_s) == u"1"_s;
    });
    // Dropping below three letters clears the applied search at once, with no clock advance, and
    // the list is asked for again.
    picker->setSearchQuery(u"so"_s);
    QCOMPARE(picker->appliedSearchQuery(), QString());
    // Compared with the count taken before, because the picker had already asked for the
    // unfiltered first page when it opened.
    QVERIFY(f.waitUntil([&] {
        return f.songRequests([](const RecordedRequest &r) {
            return !r.query.hasQueryItem(u"search"_s) &&
                   r.query.queryItemValue(u"page"_s) == u"1"_s;
        }) == unfilteredBefore + 1 &&
               picker->listMode() == u"rows"_s;
    }));
    // Twenty rows show that the search's two were replaced, not added to.
    QCOMPARE(picker->rows()->rowCount(), 20);
    // What the list says when a search finds nothing.
    QCOMPARE(picker->emptyTitle(), u"No songs found"_s);
    // Quotes the typed text, not the applied search, which is empty at this point.
    QCOMPARE(picker->emptyMessage(), u"No songs match \"so\"."_s);
}

void SetlistsPickerTest::pagesLoadOnlyNearTheEndOfAScrollingList()
{
    Picker f;
    auto picker = f.open();
    QVERIFY(f.rowsShown(*picker));
    const auto pageTwo = [&] {
        return f.songRequests(
            [](const RecordedRequest &r) { return r.query.queryItemValue(u"page"_s) == u"2"_s; });
    };
    // A list that does not scroll asks for nothing; one far from its end neither.
    picker->listScrolled(0, 800, 700);
    // The arguments are the scroll offset, the visible height and the content height. The call
    // above has 800 visible for 700 of content, so there is nothing to scroll. This one still has
    // 1400 - 400 = 1000 below the visible part.
    picker->listScrolled(0, 400, 1400);
    f.settle();
    QCOMPARE(pageTwo(), 0);
    // Leaves 1400 - 840 - 400 = 160 below the visible part, which is near enough to the end to
    // load page 2.
    picker->listScrolled(840, 400, 1400);
    QVERIFY(f.waitUntil([&] { return picker->rows()->rowCount() == 40; }));
    // One scroll gives one request, and the rows grow from 20 to 40.
    QCOMPARE(pageTwo(), 1);
}

void SetlistsPickerTest::appliedFilterSwitchesListsAndLastViewedIsDescending()
{
    Picker f;
    auto picker = f.open({{u"liveMode"_s, true}});
    QVERIFY(f.rowsShown(*picker));
    // The rows keep the model's invariants as the filter replaces them. (The tester asks for
    // every further page, so the tests of paging go without it.)
    const ModelTesters testers = testModelsUnder(picker->rows());
    // The filter asks for ascending order and names one tag twice. The query must still come out
    // descending, with the single tag "hymn".
    picker->applyFilter(SongPickerFilterSelection{
        ApiSongSortField::lastOpenedAt, ApiSortOrder::asc, false, true, {u" hymn"_s, u"Hymn"_s}}
                            .toVariant());
    QCOMPARE(picker->songsQuery().sortOrder, ApiSortOrder::desc);
    QCOMPARE(picker->selectedTags(), QStringList{u"hymn"_s});
    // The filter's first page is asked for once; the tester goes on to the next pages.
    QVERIFY(f.waitUntil([&] {
        return f.songRequests([](const RecordedRequest &r) {
            return r.query.queryItemValue(u"tags"_s) == u"hymn"_s &&
                   r.query.queryItemValue(u"page"_s) == u"1"_s;
        }) == 1;
    }));
    picker->removeTag(u"HYMN"_s);
    // The filter had already left the first scope off, so dropping the second one leaves only the
    // title to search in.
    picker->removeSearchScope(false, true);
    QVERIFY(picker->songsQuery().tags.isEmpty());
    QCOMPARE(picker->songsQuery().searchIn, QList<ApiSongSearchField>{ApiSongSearchField::title});
    // Closing the filter dialog changes nothing.
    const PagedSongsQuery before = picker->songsQuery();
    // An empty QVariant is what a closed dialog answers. The whole query is compared, so a change
    // to any part of it that equality covers would show.
    picker->applyFilter(QVariant());
    QCOMPARE(picker->songsQuery(), before);
}

void SetlistsPickerTest::repeatsAreConfirmedFirst_data()
{
    // Each row gives the rows to choose, whether the question may be confirmed with nothing
    // ticked, the answer to it, the songs expected in the batch request and the number of single
    // adds.
    QTest::addColumn<QList<int>>("chosenRows");
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<int>("singles");
    // Rows 1 and 2 hold songs 2 and 3, which the set holds; row 5 is song 6.
    QTest::newRow("only repeats, all ticked")
        << QList<int>{1, 2} << false << QVariant(QVariantList{2, 3}) << QString() << 2;
    // Song 6 is new, so leaving every repeat unticked still adds something and is allowed. Only
    // the new song is sent.
    QTest::newRow("repeats and a new song, none ticked")
        << QList<int>{1, 5} << true << QVariant(QVariantList{}) << u"[6]"_s << 0;
    // An empty QVariant means the question was closed, which is not the same as an empty list: the
    // new song isn't added either.
    QTest::newRow("closed") << QList<int>{1, 5} << true << QVariant() << QString() << 0;
    // Rows 5 and 4 are songs 6 and 5. The batch keeps the order in which they were chosen instead
    // of sorting them.
    QTest::newRow("new songs only") << QList<int>{5, 4} << false << QVariant() << u"[6,5]"_s << 0;
}

void SetlistsPickerTest::repeatsAreConfirmedFirst()
{
    QFETCH(QList<int>, chosenRows);
    QFETCH(bool, allowEmpty);
    QFETCH(QVariant, answer);
    QFETCH(QString, batch);
    QFETCH(int, singles);
    Picker f;
    // Answers with one entry per song sent, numbered from 60, so the reply always matches the size
    // of the request.
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s, [](const RecordedRequest &request) {
        Json created = Json::array();
        qint64 id = 60;
        for (const Json &song : request.json()["songs"])
            created.push_back(entryJson(id++, song["song_id"].get<qint64>(), 2));
        return FakeReply::json(201, envelope(created));
    });
    f.service.on(u"POST"_s, u"/setlist/5/songs"_s, [](const RecordedRequest &request) {
        return FakeReply::json(201,
                               envelope(entryJson(70, request.json()["song_id"].get<qint64>(),
                                                  request.json()["order_index"].get<qint64>())));
    });
    auto picker = f.open();
    QVERIFY(f.rowsShown(*picker));
    // Both spies must be in place before save(), because the question about repeats is raised
    // during that call.
    QSignalSpy asked(picker.get(), &AddSongsToSetlistDialogState::duplicatesRequested);
    QSignalSpy closed(picker.get(), &AddSongsToSetlistDialogState::closeRequested);
    for (int row : chosenRows)
        picker->toggleSong(row);
    QVERIFY(picker->hasChanges());
    picker->save();
    // Row 1 stands for the repeats: every data row that chooses a song already in the set includes
    // it.
    const bool repeats = chosenRows.contains(1);
    QCOMPARE(asked.size(), repeats ? 1 : 0);
    if (repeats) {
        // The signal passes the repeated songs first and the permission for an empty choice
        // second.
        QCOMPARE(asked.first().at(1).toBool(), allowEmpty);
        QCOMPARE(asked.first().at(0).toList().first().toMap().value(u"title"_s).toString(),
                 u"Song 02"_s);
        picker->resolveDuplicates(answer);
    }
    const bool adds = !batch.isEmpty() || singles > 0;
    if (adds) {
        QVERIFY(f.waitUntil([&] { return closed.size() == 1; }));
        QCOMPARE(closed.first().first().toBool(), true);
    } else {
        // There is no signal to wait for here, so pending work is run to the end before checking
        // that the picker stayed open.
        f.settle();
        QCOMPARE(closed.size(), 0);
        // Nothing added: the choice stays for another try.
        QCOMPARE(picker->selectedIds().size(), chosenRows.size());
    }
    // New songs go together in one batch request, and no such request is made when there are none.
    // Bodies are compared as exact text, so the order of the fields matters too.
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/5/songs/batch"_s),
             batch.isEmpty()
                 ? QStringList{}
                 : QStringList{u"{\"songs\":%1}"_s.arg(
                       batch == u"[6]"_s ? u"[{\"song_id\":6,\"transpose_steps\":0}]"_s
                                         : u"[{\"song_id\":6,\"transpose_steps\":0},"
                                           u"{\"song_id\":5,\"transpose_steps\":0}]"_s)});
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/songs"_s), singles);
    if (singles > 0) {
        // Repeats go after the set's last entry, one place each.
        QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/5/songs"_s).first(),
                 u"{\"song_id\":2,\"order_index\":2,\"transpose_steps\":0}"_s);
    }
}

void SetlistsPickerTest::duplicateDialogTicksEverySong()
{
    DuplicateSetlistSongsState state;
    state.setSongs({QVariantMap{{u"id"_s, 2}, {u"title"_s, u"Two"_s}, {u"author"_s, u"Anon"_s}},
                    QVariantMap{{u"id"_s, 3}, {u"title"_s, u"Three"_s}}});
    // Every song starts ticked, so confirming without touching anything adds all the repeats.
    QCOMPARE(state.result(), (QVariantList{2, 3}));
    QVERIFY(state.options().first().toMap().value(u"selected"_s).toBool());
    // toggle() takes the song's id, not its row as the picker's toggleSong() does.
    state.toggle(2);
    state.toggle(3);
    QVERIFY(!state.canConfirm());
    state.setProperty("allowEmptySelection", true);
    QVERIFY(state.canConfirm());
    // The result is an empty list, which the picker reads as "add no repeats". Closing the dialog
    // would give an empty QVariant instead.
    QCOMPARE(state.result(), QVariantList{});
}

void SetlistsPickerTest::failedAddToastsAndKeepsTheChoice()
{
    Picker f;
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s,
                 FakeReply::json(500, Json{{"detail", "down"}}));
    auto picker = f.open();
    QVERIFY(f.rowsShown(*picker));
    QSignalSpy closed(picker.get(), &AddSongsToSetlistDialogState::closeRequested);
    picker->toggleSong(6);
    picker->save();
    // The reply can't have been handled yet when save() returns, so the picker must already report
    // that it is saving.
    QVERIFY(picker->isSaving());
    QVERIFY(f.waitUntil([&] { return !picker->isSaving(); }));
    QVERIFY(!f.toast().isEmpty());
    QCOMPARE(closed.size(), 0);
    // Row 6 is song 7. It stays chosen after the failure, so the user can try again.
    QCOMPARE(picker->selectedIds(), QVariantList{7});

    // Add mode without a set to add to says so and sends nothing.
    auto orphan = f.open({{u"setlistId"_s, QVariant()}});
    QVERIFY(f.rowsShown(*orphan));
    orphan->toggleSong(6);
    orphan->save();
    QCOMPARE(f.toast(), u"Something went wrong. Please try again."_s);
    // Still 1, from the failed attempt above: the picker without a set sent no request of its own.
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/songs/batch"_s), 1);
}

void SetlistsPickerTest::liveAddReturnsOneSongAndItsPosition()
{
    Picker f;
    auto picker = f.open({{u"liveMode"_s, true}, {u"liveAddAtPosition"_s, true}});
    QVERIFY(f.rowsShown(*picker));
    QCOMPARE(picker->livePosition(), u"NEXT"_s);
    picker->toggleSong(3);
    // Only one song can be chosen in this mode, so row 4 replaces row 3 and song 5 is left.
    // Choosing the same row again clears it.
    picker->toggleSong(4);
    QCOMPARE(picker->selectedIds(), QVariantList{5});
    picker->toggleSong(4);
    QVERIFY(!picker->hasChanges());
    picker->toggleSong(0);
    picker->setLivePosition(u"END"_s);
    QSignalSpy closed(picker.get(), &AddSongsToSetlistDialogState::closeRequested);
    picker->save();
    // Checked without waiting: this mode sends nothing and hands its answer over inside save().
    QCOMPARE(closed.size(), 1);
    QCOMPARE(LiveAddSongToSetlistDraft::fromVariant(closed.first().first()),
             (LiveAddSongToSetlistDraft{1, LiveSongRequestPosition::end}));
    // The picker doesn't add the song itself. Whoever opened it gets the song and the position.
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/songs/batch"_s), 0);

    auto panel =
        f.open({{u"liveMode"_s, true}, {u"liveAddAtPosition"_s, true}, {u"embedded"_s, true}});
    QVERIFY(f.rowsShown(*panel));
    QSignalSpy picked(panel.get(), &AddSongsToSetlistDialogState::livePicked);
    QSignalSpy panelClosed(panel.get(), &AddSongsToSetlistDialogState::closeRequested);
    panel->toggleSong(1);
    panel->save();
    // An embedded panel has no dialog to close, so it reports its choice through livePicked and
    // leaves closeRequested alone.
    QCOMPARE(picked.size(), 1);
    QCOMPARE(panelClosed.size(), 0);
    QCOMPARE(picked.first().first().toMap().value(u"position"_s).toString(), u"NEXT"_s);
}

void SetlistsPickerTest::chatAttachmentPicksOneOrganisationSong()
{
    // Shared between the test and both functions of the port, so a filter saved by one picker is
    // there for the next one to read.
    auto stored =
        std::make_shared<std::optional<SongPickerFilterSelection>>(SongPickerFilterSelection{
            ApiSongSortField::title, ApiSortOrder::desc, false, false, {u"hymn "_s}});
    SetlistSongPickerChatPort port;
    port.readFilter = [stored](ProviderContainer &) { return *stored; };
    port.persistFilter = [stored](ProviderContainer &, const SongPickerFilterSelection &filter) {
        *stored = filter;
    };
    Picker f({setlistSongPickerChatPortProvider.overrideWithValue(port)});
    const QVariantMap flags{{u"liveMode"_s, true},
                            {u"chatAttachment"_s, true},
                            {u"setlistId"_s, QVariant()},
                            {u"organizationId"_s, 4}};
    auto picker = f.open(flags);
    QVERIFY(f.rowsShown(*picker));
    // The stored filter wins over the mode's default of last viewed, and its tag "hymn " is
    // trimmed on the way in.
    QCOMPARE(picker->songsQuery().sortOrder, ApiSortOrder::desc);
    QCOMPARE(picker->selectedTags(), QStringList{u"hymn"_s});
    QCOMPARE(picker->sortLabel(), u"Title Z–A"_s);

    QSignalSpy closed(picker.get(), &AddSongsToSetlistDialogState::closeRequested);
    // Row 0 is song 1, a personal one. The picker refuses it with a message and stays open.
    picker->toggleSong(0);
    QCOMPARE(f.toast(), u"Personal songs, songbooks and set lists can't be shared in a chat."_s);
    QCOMPARE(closed.size(), 0);
    // Row 11 is song 12, which belongs to organisation 4. Choosing it closes the picker without
    // save().
    picker->toggleSong(11);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().value<SongResponse>().id(), 12);

    // The filter chosen here is where the next attachment starts.
    picker->removeSearchScope(true, false);
    picker->applyFilter(SongPickerFilterSelection{
        ApiSongSortField::createdAt, ApiSortOrder::asc, true, false, {u"Advent"_s}}
                            .toVariant());
    auto next = f.open(flags);
    // The second picker gets the same flags, so a different sort and tag can only come from the
    // stored filter.
    QCOMPARE(next->songsQuery().sortBy, ApiSongSortField::createdAt);
    QCOMPARE(next->selectedTags(), QStringList{u"Advent"_s});
    // An unreadable stored filter keeps the defaults.
    SetlistSongPickerChatPort broken;
    broken.readFilter = [](ProviderContainer &) -> std::optional<SongPickerFilterSelection> {
        throw std::runtime_error("stored with another kind");
    };
    // The port is fixed when the fixture is built, so the failing one needs a fixture of its own.
    Picker g({setlistSongPickerChatPortProvider.overrideWithValue(broken)});
    auto fallback = g.open(flags);
    QCOMPARE(fallback->songsQuery().sortBy, ApiSongSortField::lastOpenedAt);
    QVERIFY(fallback->searchAuthor() && fallback->searchLyrics());
}

void SetlistsPickerTest::dialogsOnScreen()
{
    Picker f;
    SetlistsTestRootView screen(f.registry, f.service);
    QVERIFY(screen.show());
    const auto open = [&](const QString &dialog, const QVariantMap &properties) {
        screen.openDialog(dialog, properties);
        screen.pump();
    };
    // Waits until the item has stopped moving, since a click aimed at a sliding dialog could miss.
    // QVERIFY leaves only this lambda, so wait for a late item with QTRY_VERIFY before pressing
    // it.
    const auto press = [&](QQuickItem *target) {
        QVERIFY(target);
        QVERIFY(waitUntilStill(target));
        click(screen.view, target);
        screen.pump();
    };

    // Add mode: the set's songs are chosen like any other; the confirm adds them.
    f.service.on(u"POST"_s, u"/setlist/5/songs/batch"_s,
                 FakeReply::json(201, envelope(Json::array({entryJson(60, 1, 2)}))));
    open(u"AddSongsToSetlistDialog"_s,
         {{u"setlistId"_s, 5},
          {u"existingSongs"_s, QVariantList{QVariant::fromValue(Picker::existing(51, 2, 0))}}});
    // The number in a row's object name is the song's id, not its position: row "_1" is song 1,
    // which toggleSong() would reach as row 0.
    QTRY_VERIFY(screen.item(u"songPickerRow_1"_s));
    QVERIFY(!screen.item(u"songPickerFilterButton"_s));
    // It searches a library, not a songbook.
    QCOMPARE(screen.item(u"songPickerSearch"_s)->property("hintText").toString(),
             u"Search songs"_s);
    press(screen.item(u"songPickerRow_1"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-add.png"_s);
    press(screen.item(u"dialogPrimaryButton"_s));
    // dialogAnswers keeps counting through the whole test, so each dialog below expects one more
    // than the last.
    QTRY_COMPARE(screen.root()->property("dialogAnswers").toInt(), 1);
    QCOMPARE(screen.root()->property("dialogResult").toBool(), true);
    QCOMPARE(bodiesOf(f.service, u"POST"_s, u"/setlist/5/songs/batch"_s),
             QStringList{u"{\"songs\":[{\"song_id\":1,\"transpose_steps\":0}]}"_s});
    screen.pump();

    // A repeat asks first; closing that question adds nothing and keeps the picker.
    open(u"AddSongsToSetlistDialog"_s,
         {{u"setlistId"_s, 5},
          {u"existingSongs"_s, QVariantList{QVariant::fromValue(Picker::existing(51, 2, 0))}}});
    QTRY_VERIFY(screen.item(u"songPickerRow_2"_s));
    press(screen.item(u"songPickerRow_2"_s));
    press(screen.item(u"dialogPrimaryButton"_s));
    QTRY_VERIFY(screen.item(u"duplicateSetlistSongsDialog"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-duplicates.png"_s);
    QList<QQuickItem *> closeButtons;
    // Walks the item tree depth first. The lambda takes itself as a parameter because a lambda
    // can't call itself by name while its type is being deduced.
    const auto collect = [&](auto &&self, QQuickItem *from) -> void {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName() == u"dialogCloseButton"_s && child->isVisible())
                closeButtons.append(child);
            self(self, child);
        }
    };
    collect(collect, screen.view.contentItem());
    // One button belongs to the picker and one to the question above it. The later one found is
    // the question's, so it is pressed first, and the picker's is still there to press afterwards.
    QCOMPARE(closeButtons.size(), 2);
    press(closeButtons.last());
    QTRY_VERIFY(!screen.item(u"duplicateSetlistSongsDialog"_s));
    QVERIFY(screen.item(u"addSongsToSetlistDialog"_s));
    // Still the one request from the first dialog, so closing the question sent nothing.
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/songs/batch"_s), 1);
    QCOMPARE(f.service.count(u"POST"_s, u"/setlist/5/songs"_s), 0);
    press(closeButtons.first());
    QTRY_COMPARE(screen.root()->property("dialogAnswers").toInt(), 2);
    // Closing the picker answers with an invalid value, unlike the true that follows a successful
    // add.
    QVERIFY(!screen.root()->property("dialogResult").isValid());
    screen.pump();

    // Live add with its position row, then its filters.
    open(u"AddSongsToSetlistDialog"_s,
         {{u"setlistId"_s, 5}, {u"liveMode"_s, true}, {u"liveAddAtPosition"_s, true}});
    QTRY_VERIFY(screen.item(u"songPickerRow_3"_s));
    press(screen.item(u"songPickerRow_3"_s));
    QVERIFY(screen.item(u"livePositionControl"_s));
    QVERIFY(screen.item(u"songPickerActiveFilters"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-live-add.png"_s);
    press(screen.item(u"songPickerFilterButton"_s));
    QTRY_VERIFY(screen.item(u"songPickerFilterDialog"_s));
    QTRY_VERIFY(screen.item(u"tagSuggestionChip"_s));
    // Last viewed has no order to choose.
    QQuickItem *order = screen.item(u"pickerSortOrderSection"_s);
    // The section may be missing altogether or be there but not shown, and either is right.
    QVERIFY(!order || !order->property("shown").toBool());
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-filters.png"_s);
    press(screen.item(u"pickerSortChip_title"_s));
    // The filters' own Apply, not the Add of the picker under them.
    press(findVisibleItem(screen.item(u"songPickerFilterDialog"_s), u"dialogPrimaryButton"_s));
    QTRY_VERIFY(!screen.item(u"songPickerFilterDialog"_s));
    // Choosing the title sets ascending order by itself, so the new request has to carry both
    // values.
    QTRY_VERIFY(f.songRequests([](const RecordedRequest &r) {
        return r.query.queryItemValue(u"sort_by"_s) == u"title"_s &&
               r.query.queryItemValue(u"sort_order"_s) == u"asc"_s;
    }) > 0);
    press(screen.item(u"dialogPrimaryButton"_s));
    QTRY_COMPARE(screen.root()->property("dialogAnswers").toInt(), 3);
    // Song 3 was chosen before the filter changed, so the answer also shows that reloading the
    // list keeps the choice.
    QCOMPARE(screen.root()->property("dialogResult").toMap().value(u"songId"_s).toLongLong(), 3);
    screen.pump();

    // Chat attachment: no confirm; an organisation song closes at once.
    open(u"AddSongsToSetlistDialog"_s,
         {{u"organizationId"_s, 4}, {u"liveMode"_s, true}, {u"chatAttachment"_s, true}});
    QTRY_VERIFY(screen.item(u"songPickerRow_2"_s));
    QVERIFY(!screen.item(u"dialogPrimaryButton"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-chat.png"_s);
    press(screen.item(u"songPickerRow_2"_s));
    QTRY_COMPARE(screen.root()->property("dialogAnswers").toInt(), 4);
    QCOMPARE(screen.root()->property("dialogResult").value<SongResponse>().id(), 2);
    screen.pump();

    // The embedded live panel.
    QVariant ok;
    const QVariantMap panelProperties{{u"setlistId"_s, 5}};
    // Functions written in QML take and return QVariant when called by name, so both arguments and
    // the result are wrapped in that type.
    QMetaObject::invokeMethod(
        screen.root(), "showPage", Q_RETURN_ARG(QVariant, ok),
        Q_ARG(QVariant, u"qrc:/Melodeck/Setlists/AddSongsToSetlistPanel.qml"_s),
        Q_ARG(QVariant, panelProperties));
    QTRY_VERIFY(screen.item(u"songPickerRow_1"_s));
    screen.pump();
    saveScreenshot(screen.view.grabWindow(), u"setlists-picker-panel.png"_s);
}

// Supplies main() for this one test class. The .moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(SetlistsPickerTest)
#include "test_setlists_picker.moc"
