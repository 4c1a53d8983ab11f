/*
 * Pages 10,000 fake songs through PagedSongListModel into SongLibraryRowsModel and checks both
 * what the rows say and how much work they cause. Work is measured by counting calls to the key
 * formatter and dataChanged signals. It is one long test whose state builds up: the rows, the
 * inputs and the formatter count carry over from step to step, so moving or removing a step
 * changes the numbers expected after it. The signal spy is cleared before each later step whose
 * signals are counted.
 */
#include "../library/library_fixture.h"

#include "features/library/paged_song_list_model.h"
#include "features/library/song_change_events.h"
#include "features/songs/song_library_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// A multiple of the page size of 20, so the last page is full and the request count comes out at
// exactly 500.
constexpr qint64 total = 10000;
// The eight distinct keys are what the formatter counts of 8 and 16 below rest on. rowSong() picks
// one by id modulo 8, so the number of entries and that divisor must change together.
const char *const keys[] = {"C", "G", "D", "A", "E", "F#", "Bb", "Eb"};

// Titles in runs of three per initial (A A A B B B ...), so chapters change every third row.
QString titleOf(qint64 id)
{
    // Ids 1 to 3 give A and 4 to 6 give B. After Z the letters start again: id 79 gives 78 / 3 =
    // 26, modulo 26 is 0, so A once more.
    return QString(QChar(char16_t(u'A' + ((id - 1) / 3) % 26))) + u" song %1"_s.arg(id);
}

Json rowSong(qint64 id)
{
    // Odd ids belong to organisation 4 and even ids to none, so neighbouring rows differ in
    // organisation line and edit right.
    Json song = songJson(id, titleOf(id), u"2026-01-01T10:00:00Z"_s,
                         id % 2 ? std::optional<qint64>(4) : std::nullopt);
    song["original_key"] = keys[id % 8];
    return song;
}

} // namespace

// The library rows over 10,000 songs against the fake service.
class TestSongsRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsFollowTheLibrary()
    {
        LibraryFixture fixture;
        fixture.service.on(u"GET"_s, u"/song"_s, [](const RecordedRequest &request) {
            const qint64 page = request.query.queryItemValue(u"page"_s).toLongLong();
            const qint64 size = request.query.queryItemValue(u"page_size"_s).toLongLong();
            Json items = Json::array();
            // Pages count from 1: page 2 of size 20 holds ids 21 to 40. The upper bound is capped
            // at the total, so a page past the end comes back empty.
            for (qint64 id = (page - 1) * size + 1; id <= std::min(total, page * size); ++id)
                items.push_back(rowSong(id));
            return FakeReply::json(200, pageOf(items, page, size, total));
        });
        int formatted = 0;
        const auto countingFormatter = [&formatted](const QString &key) {
            ++formatted;
            return u"<"_s + key + u">"_s;
        };
        // Declared before the rows model, which keeps a pointer to it and must therefore be
        // destroyed first.
        PagedSongListModel source(fixture.container(), PagedSongsQuery{});
        // The label measure assumes 7 per character, so five characters are 35 wide. That keeps
        // the result independent of fonts and lets the test run without a GUI.
        SongLibraryRowsModel rows(
            &source, countingFormatter,
            [](const QString &label, qreal) { return label.size() * 7.0; }, fixture.registry.clock);
        // Stays attached for the rest of the test and aborts it as soon as an insert, removal or
        // change breaks the item model contract.
        QAbstractItemModelTester tester(&rows,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        SongLibraryRowInputs inputs;
        inputs.chapters = true;
        inputs.editableOrganizationIds = {4};
        rows.setInputs(inputs);

        // Page by page, as a view at the end of the list asks.
        QVERIFY(fixture.waitUntil([&] { return rows.rowCount() == 20; }));
        while (source.canFetchMore({})) {
            // Taken before fetchMore(), so the wait sees growth even if rows were added at once.
            // Waiting here also keeps the loop from asking again before the page has arrived.
            const int before = rows.rowCount();
            source.fetchMore({});
            QVERIFY(fixture.waitUntil([&] { return rows.rowCount() > before; }));
        }
        QCOMPARE(rows.rowCount(), int(total));
        QCOMPARE(fixture.service.count(u"GET"_s, u"/song"_s), int(total / 20));
        // One text per distinct key, however many rows show it.
        QCOMPARE(formatted, 8);
        const auto value = [&](int row, int role) { return rows.data(rows.index(row), role); };
        // A heading appears only on the first row of a run: row 0 is song 1 and opens A, row 1 is
        // still A and stays empty, and row 3 is song 4 and opens B.
        QCOMPARE(value(0, SongLibraryRowsModel::ChapterRole).toString(), u"A"_s);
        QCOMPARE(value(1, SongLibraryRowsModel::ChapterRole).toString(), QString());
        QCOMPARE(value(3, SongLibraryRowsModel::ChapterRole).toString(), u"B"_s);
        // Row 4 is song 5, and 5 modulo 8 picks the sixth key, F#.
        QCOMPARE(value(4, SongLibraryRowsModel::KeyTextRole).toString(), u"<F#>"_s);

        // Reading every role of every row formats nothing more.
        const QList<int> roles = rows.roleNames().keys();
        for (int row = 0; row < rows.rowCount(); ++row) {
            for (const int role : roles)
                static_cast<void>(value(row, role));
        }
        QCOMPARE(formatted, 8);

        // Select-all is one signal over every row.
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        // The same inputs object is changed and passed whole each time, so the chapters and
        // organisation ids set earlier stay in force.
        inputs.allSelected = true;
        rows.setInputs(inputs);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), int(total) - 1);
        QCOMPARE(value(9999, SongLibraryRowsModel::SelectedRole).toBool(), true);

        // Another notation: every key again, once per text.
        changes.clear();
        rows.setKeyFormatter([&formatted](const QString &key) {
            ++formatted;
            return u"["_s + key + u"]"_s;
        });
        // Eight texts from the first formatter plus eight from the new one. Keeping the old texts
        // would leave the count at 8; formatting per row would add thousands.
        QCOMPARE(formatted, 16);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(value(4, SongLibraryRowsModel::KeyTextRole).toString(), u"[F#]"_s);

        // Song 4 starts chapter B; without it, song 5 takes the heading.
        fixture.container().notifier(songDeletedProvider).publish(4);
        // Read straight after publishing, with no wait, so the row has to be gone by the time
        // publish() returns.
        QCOMPARE(rows.rowCount(), int(total) - 1);
        QCOMPARE(value(3, SongLibraryRowsModel::SongIdRole).toLongLong(), 5);
        QCOMPARE(value(3, SongLibraryRowsModel::ChapterRole).toString(), u"B"_s);

        // The organisation's name arrives, and the edit right goes.
        changes.clear();
        inputs.organizationNames.insert(4, u"Choir"_s);
        inputs.editableOrganizationIds.clear();
        rows.setInputs(inputs);
        QCOMPARE(changes.size(), 1);
        // Row 0 is song 1 of organisation 4, which now has a name but no edit right. Row 1 is song
        // 2 without an organisation, so neither change touches it and it stays personal and
        // editable.
        QCOMPARE(value(0, SongLibraryRowsModel::OrganizationLineRole).toString(), u"Choir"_s);
        QCOMPARE(value(0, SongLibraryRowsModel::EditableRole).toBool(), false);
        QCOMPARE(value(1, SongLibraryRowsModel::OrganizationLineRole).toString(), u"Personal"_s);
        QCOMPARE(value(1, SongLibraryRowsModel::EditableRole).toBool(), true);

        // An import batch marks its songs.
        changes.clear();
        inputs.highlightedIds = {1, 2, 3};
        inputs.reviewIds = {2};
        inputs.canMarkReviewed = true;
        rows.setInputs(inputs);
        QCOMPARE(changes.size(), 1);
        // Song 1 is only highlighted and gets the import badge. Song 2 is highlighted and up for
        // review as well, and the review badge wins. Row 3 has been song 5 since the deletion, is
        // in neither list and gets no badge.
        QCOMPARE(value(0, SongLibraryRowsModel::BadgeKeyRole).toString(),
                 u"songs.imported_badge"_s);
        QCOMPARE(value(1, SongLibraryRowsModel::BadgeKeyRole).toString(), u"songs.mark_reviewed"_s);
        QCOMPARE(value(1, SongLibraryRowsModel::BadgeTappableRole).toBool(), true);
        QCOMPARE(value(3, SongLibraryRowsModel::BadgeKeyRole).toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSongsRows)
#include "test_songs_rows.moc"
