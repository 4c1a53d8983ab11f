// The song and songbook repositories of the program against the stand-in: every request
// they build passes its strict checks and every reply reads as their records.
#include "standin_registry.h"

#include "features/library/song_repository.h"
#include "features/library/songbook_repository.h"

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

constexpr qint64 choirSong = 17;
// The seeded book that songbookLifecycle() reads and copies; its six songs are counted both before
// and after the copy.
constexpr qint64 campfireBook = 1;

} // namespace

class StandinLibraryTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the registry, which talks to it: members are destroyed in reverse order, so
    // the service outlives the registry even without cleanup().
    std::unique_ptr<standin::test::StandinClient> m_service;
    std::unique_ptr<TestRegistry> m_registry;

    std::shared_ptr<SongRepository> songs()
    {
        return m_registry->container->read(songRepositoryProvider);
    }
    std::shared_ptr<SongbookRepository> songbooks()
    {
        return m_registry->container->read(songbookRepositoryProvider);
    }

private slots:
    void init()
    {
        m_service = std::make_unique<standin::test::StandinClient>();
        // Needs the running service, since the session it sets up is one of that instance; every
        // test therefore starts with Mara signed in and the seed untouched.
        m_registry = standin::test::signedInRegistry(*m_service, u"mara@melodeck.test"_s);
    }

    void cleanup()
    {
        // The reverse of init(): whatever the registry still holds goes away while the service is
        // there to talk to.
        m_registry.reset();
        m_service.reset();
    }

    void songLifecycle()
    {
        SongListFilter filter;
        const auto page = valueOf(settle(songs()->listSongsPage(makePageRequest(1, 20), filter)));
        QCOMPARE(page.meta().totalItems(), 41); // 31 of the library, 10 imported
        QCOMPARE(page.content().size(), 20);

        filter.scope = ApiSongScope::personal;
        // The spaces around the word must not count: the search still finds its two songs. The
        // filter is changed step by step, so scope, search and order also hold for the next query.
        filter.search = u"  valley "_s;
        filter.sortBy = ApiSongSortField::title;
        filter.sortOrder = ApiSortOrder::asc;
        QCOMPARE(valueOf(settle(songs()->listSongIds(filter))).content().size(), 2);
        // Naming the fields widens the search to the words of the songs, which raises the hits
        // from two to three.
        filter.searchIn = {ApiSongSearchField::title, ApiSongSearchField::lyrics};
        const auto ids = valueOf(settle(songs()->listSongIds(filter)));
        QCOMPARE(ids.content().size(), 3); // and Simple Gifts, by its words
        QCOMPARE(ids.meta().totalItems(), 3);

        SongCreateFields fields{.title = u"Morning Has Broken"_s,
                                .content = u"[Verse 1]\n[C]Morning has [F]broken"_s};
        fields.author = u"Eleanor Farjeon"_s;
        fields.tags = {u"morning"_s, u"hymn"_s};
        const SongResponse created = valueOf(settle(songs()->createSong(fields)));
        QCOMPARE(created.author(), u"Eleanor Farjeon"_s);
        QVERIFY(created.chordValidation().isValid());

        SongUpdateFields update;
        // The update names the version it was based on. If the song was created as version 1, the
        // first call makes it 2, and the same update sent again still names 1 and is refused.
        update.baseSongVersion = created.version();
        update.title = u"Morning Has Broken (Hymn)"_s;
        update.includeNote = true;
        const SongResponse updated = valueOf(settle(songs()->updateSong(created.id(), update)));
        QCOMPARE(updated.version(), created.version() + 1);
        QVERIFY(!settle(songs()->updateSong(created.id(), update)).value); // stale version

        QVERIFY(settle(songs()->markSongOpened(created.id())).value);
        QVERIFY(valueOf(settle(songs()->getSong(created.id()))).lastOpenedAt().has_value());
        // Of the new song's two tags "morning" alone matches "morn"; the exact comparison also
        // shows that no seeded tag does.
        QCOMPARE(valueOf(settle(songs()->suggestSongTags(u"morn"_s))), QStringList{u"morning"_s});
        QCOMPARE(valueOf(settle(songs()->getSongNotationSegments(created.id()))).size(), 0);

        const auto settings = valueOf(
            settle(songs()->patchSongSettings(created.id(), {{"song_preview_columns", 2}})));
        QCOMPARE(settings.songPreviewColumns(), 2);
        // Deleting the settings does not fail later reads: the reply holds the default again, one
        // column in place of the two set above.
        QCOMPARE(valueOf(settle(songs()->deleteSongSettings(created.id()))).songPreviewColumns(),
                 1);

        // The song is set aside and not erased. It leads the list of recently deleted songs, and
        // reviving it brings it back under the same id.
        QVERIFY(settle(songs()->deleteSong(created.id())).value);
        const auto deleted = valueOf(settle(
            songs()->listRecentlyDeletedSongs(makePageRequest(1, 20), ApiSongScope::personal)));
        QCOMPARE(deleted.content().first().id(), created.id());
        QCOMPARE(valueOf(settle(songs()->reviveSong(created.id()))).id(), created.id());
    }

    // A leading U+FEFF is a character of the title, not a byte-order mark to drop.
    void titleStartingWithU_FEFFSurvives()
    {
        // Built from its code point because the character is invisible in a string literal.
        const QString title = QChar(0xFEFF) + u"Morning Has Broken"_s;
        SongCreateFields fields{.title = title, .content = u"[C]Morning has [F]broken"_s};
        fields.tags = {QChar(0xFEFF) + u"hymn"_s};
        const SongResponse created = valueOf(settle(songs()->createSong(fields)));
        QCOMPARE(created.title(), title);
        // Read back with a second request, as the reply to the creation alone would not show that
        // the title and tags were stored unchanged.
        const SongResponse fetched = valueOf(settle(songs()->getSong(created.id())));
        QCOMPARE(fetched.title(), title);
        QCOMPARE(fetched.tags(), fields.tags);
    }

    void bulkCopy()
    {
        const auto preview =
            valueOf(settle(songs()->previewBulkCopySongs({choirSong}, SongCopyTarget::personal())));
        QCOMPARE(preview.songs().size(), 1);
        // A copy takes one decision for each source song; with nothing but the id given, the other
        // choices keep their defaults.
        const BulkSongCopyResolutionInput decision({.sourceSongId = choirSong});
        const auto copies =
            valueOf(settle(songs()->commitBulkCopySongs({decision}, SongCopyTarget::personal())));
        QCOMPARE(copies.first().originalSongId(), choirSong);
    }

    void songbookLifecycle()
    {
        const auto all = valueOf(settle(songbooks()->listSongbooks(u"all_accessible"_s)));
        QCOMPARE(all.size(), 2);
        const auto members = valueOf(settle(songbooks()->listAllSongbookSongs(campfireBook)));
        QCOMPARE(members.size(), 6);

        const SongbookResponse book = valueOf(settle(
            songbooks()->createSongbook(u"#112233;#445566"_s, u"star"_s, u"Evening Songs"_s)));
        QVERIFY(!book.organizationId().has_value());
        // The call takes colours, icon and name together, so the unchanged colours are passed
        // again.
        const SongbookResponse renamed = valueOf(settle(songbooks()->updateSongbook(
            book.id(), u"#112233;#445566"_s, u"moon"_s, u"Night Songs"_s)));
        QCOMPARE(renamed.name(), u"Night Songs"_s);

        const SongbookSongResponse membership =
            valueOf(settle(songbooks()->addSongToSongbook(book.id(), members.first().songId())));
        QCOMPARE(membership.songbookId(), book.id());
        QCOMPARE(valueOf(settle(songbooks()->getSongbook(book.id()))).songCount(), 1);
        // Removal goes by the id of the membership, which addSongToSongbook() returned, and not by
        // the song's id.
        QVERIFY(settle(songbooks()->removeSongFromSongbook(book.id(), membership.id())).value);

        const auto preview = valueOf(settle(songbooks()->previewCopyToPersonal(campfireBook)));
        QList<SongbookCopySongResolutionInput> decisions;
        // One decision per previewed song; the copy below then has all six songs of the source
        // book.
        for (const auto &song : preview.songs())
            decisions.append(
                SongbookCopySongResolutionInput({.sourceSongId = song.sourceSongId()}));
        const SongbookResponse copy =
            valueOf(settle(songbooks()->copyToPersonal(campfireBook, decisions)));
        QCOMPARE(copy.songCount(), 6);
        QVERIFY(settle(songbooks()->deleteSongbook(book.id())).value);
    }
};

QTEST_MAIN(StandinLibraryTest)
#include "standin_library_test.moc"
