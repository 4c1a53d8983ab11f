/*
 * Drives SongFiltersDraft through its tag suggestions, tag picks, sort choices and reset, with a
 * fake service answering the suggestion requests. Each test builds its own fixture and draft,
 * attaches the draft to the fixture's container and then opens it. Requests go out only after 220
 * ms without new text, so the tests step the clock by hand and then wait for the answer. Choices
 * stay in the draft until apply() hands them to the all-songs notifier, whose state is read back
 * to see what arrived.
 */
#include "../library/library_fixture.h"

#include "features/library/all_songs_notifier.h"
#include "features/songs/song_filters_draft.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gives "Rock 00", "Rock 01" and so on. The number is padded to two digits, so for up to 100 tags
// alphabetical and numeric order agree and a sorted list equals this one.
QStringList manyTags(int count)
{
    QStringList tags;
    for (int i = 0; i < count; ++i)
        tags.append(u"Rock %1"_s.arg(i, 2, 10, QChar(u'0')));
    return tags;
}

} // namespace

// The filters' working copy against the fake service, on the fake clock.
class TestSongsFilters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void suggestionsFollowTheLastKeystroke_data()
    {
        // Both limits lie below the 15 matching tags, so the list must end because of the limit
        // and not because the tags ran out.
        QTest::addColumn<int>("limit");
        QTest::newRow("popover") << 10;
        QTest::newRow("dialog") << 12;
    }
    void suggestionsFollowTheLastKeystroke()
    {
        QFETCH(int, limit);
        LibraryFixture fixture;
        // The service returns all 16 tags whatever it is asked, which leaves cutting the list to
        // the limit to the draft.
        Json reply = Json::array();
        for (const QString &tag : manyTags(15))
            reply.push_back(tag.toStdString());
        reply.push_back("Jazz");
        fixture.service.on(u"GET"_s, u"/song/tags/suggest"_s,
                           FakeReply::json(200, envelope(reply)));
        SongFiltersDraft draft;
        draft.attach(fixture.container());
        draft.setProperty("suggestionLimit", limit);
        draft.open({u"Blues"_s}, QVariant());
        // Nothing goes out before 220 ms of quiet.
        fixture.registry.clock.advance(100ms);
        // The new text restarts the wait that open() began. With 100 ms gone already, the next
        // step reaches 319 ms after opening, well past 220, and still nothing may be sent; one
        // more millisecond completes 220 ms since this keystroke.
        draft.setTagQuery(u" rock "_s);
        fixture.registry.clock.advance(219ms);
        // Gives a request sent too early the chance to reach the service; without it the zero
        // below would prove little.
        fixture.settle();
        QCOMPARE(fixture.service.count(u"GET"_s, u"/song/tags/suggest"_s), 0);
        fixture.registry.clock.advance(1ms);
        // Both conditions are needed: the loading flag may be off before the request has started,
        // and the count may rise before the answer has been taken in.
        QVERIFY(fixture.waitUntil([&] {
            return !draft.loadingSuggestions() &&
                   fixture.service.count(u"GET"_s, u"/song/tags/suggest"_s) == 1;
        }));
        const RecordedRequest request =
            fixture.service.requests(u"GET"_s, u"/song/tags/suggest"_s).first();
        QVERIFY(request.query.toString().contains(u"rock"_s));
        QCOMPARE(draft.suggestions(), manyTags(15).mid(0, limit));

        // A picked tag leaves the suggestions; taken again, it stays one tag.
        draft.setTagQuery(QString());
        // Spaces at the ends are dropped and runs inside are collapsed, so this is kept as "Rock
        // 00". The second pick differs from it only in case and therefore counts as the same tag.
        draft.selectTag(u"  Rock   00 "_s);
        draft.selectTag(u"rock 00"_s);
        QCOMPARE(draft.selectedTags(), QStringList{u"Rock 00"_s});
        QVERIFY(!draft.suggestions().contains(u"Rock 00"_s));
    }

    // A picked tag empties the field: the service is asked again only when its last answer
    // was for other text, not for the list already in hand.
    void pickingATagAsksOnlyForNewText_data()
    {
        // The first row stays at one request, since the list from open() was already for empty
        // text. The second needs three: one for open(), one for "ro" and one for the field emptied
        // by the pick.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("requests");
        QTest::newRow("picked from the first list") << QString() << 1;
        QTest::newRow("picked after typing") << u"ro"_s << 3;
    }
    void pickingATagAsksOnlyForNewText()
    {
        QFETCH(QString, typed);
        QFETCH(int, requests);
        LibraryFixture fixture;
        fixture.service.on(u"GET"_s, u"/song/tags/suggest"_s,
                           FakeReply::json(200, envelope(Json::array({"Rock", "Roots"}))));
        SongFiltersDraft draft;
        draft.attach(fixture.container());
        draft.open({}, QVariant());
        // Passes one full quiet period and waits for the answer. The count is the total since the
        // fixture was made, not the number of new requests, so each call expects one more than the
        // last.
        const auto answered = [&](int count) {
            fixture.registry.clock.advance(220ms);
            return fixture.waitUntil([&] {
                return !draft.loadingSuggestions() &&
                       fixture.service.count(u"GET"_s, u"/song/tags/suggest"_s) == count;
            });
        };
        QVERIFY(answered(1));
        if (!typed.isEmpty()) {
            draft.setTagQuery(typed);
            QVERIFY(answered(2));
        }
        draft.selectTag(u"Rock"_s);
        // Another full quiet period plus settling, so that an unneeded request would have gone out
        // and been counted.
        fixture.registry.clock.advance(220ms);
        fixture.settle();
        QCOMPARE(fixture.service.count(u"GET"_s, u"/song/tags/suggest"_s), requests);
        QCOMPARE(draft.suggestions(), QStringList{u"Roots"_s});
    }

    void failedSuggestionsOfferTheKnownTags()
    {
        LibraryFixture fixture;
        fixture.service.on(u"GET"_s, u"/song/tags/suggest"_s, FakeReply::json(500, Json::object()));
        // Set before open(), because the draft takes its starting selection from the filters
        // applied at that moment. The tags passed to open() are only the known ones and select
        // nothing.
        fixture.container().notifier(allSongsNotifierProvider).setTagFilters({u"Advent"_s});
        SongFiltersDraft draft;
        draft.attach(fixture.container());
        draft.open({u"worship"_s, u"Blues"_s}, QVariant());
        QCOMPARE(draft.selectedTags(), QStringList{u"Advent"_s});
        fixture.registry.clock.advance(220ms);
        QVERIFY(fixture.waitUntil([&] {
            // At least one request rather than exactly one: the test leaves open how often a
            // failing request is sent.
            return fixture.service.count(u"GET"_s, u"/song/tags/suggest"_s) >= 1 &&
                   !draft.loadingSuggestions();
        }));
        // The known tags step in for the failed answer, in sorted order: "worship" was passed
        // first but comes out after "Blues".
        QCOMPARE(draft.suggestions(), (QStringList{u"Blues"_s, u"worship"_s}));
    }

    void sortChoicesBringTheirOrder()
    {
        LibraryFixture fixture;
        fixture.service.on(u"GET"_s, u"/song/tags/suggest"_s,
                           FakeReply::json(200, envelope(Json::array())));
        SongFiltersDraft draft;
        draft.attach(fixture.container());
        draft.open({}, QVariant());
        draft.chooseSortField(u"title"_s);
        // Choosing a field also sets the direction: titles run from A upwards, while creation
        // dates start with the newest.
        QCOMPARE(draft.ascending(), true);
        draft.chooseSortField(u"dateCreated"_s);
        QCOMPARE(draft.ascending(), false);
        draft.toggleLyrics();
        draft.selectTag(u"Hymn"_s);
        draft.apply();
        // A copy taken right after apply(). It would not follow later changes, which is why the
        // check after reset() reads the notifier again.
        const AllSongsState state = fixture.container().read(allSongsNotifierProvider);
        // The draft names the field "dateCreated" as text; apply() turns it into the enum value.
        QCOMPARE(state.sortField, SongSortField::createdAt);
        QCOMPARE(state.searchLyrics, true);
        QCOMPARE(state.filterTags, QStringList{u"Hymn"_s});
        // Reset only touches the working copy.
        draft.reset();
        QCOMPARE(draft.selectedTags(), QStringList());
        QCOMPARE(fixture.container().read(allSongsNotifierProvider).filterTags,
                 QStringList{u"Hymn"_s});
    }
};

// No window is needed here, so a core application is enough to run the event loop the waits depend
// on.
QTEST_GUILESS_MAIN(TestSongsFilters)
#include "test_songs_filters.moc"
