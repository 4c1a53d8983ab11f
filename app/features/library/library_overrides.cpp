/*
 * Fills the shell's song library port with functions that act on the library's providers, and
 * registers the library's state holders by name for QML. The port keeps no container: each
 * function is handed one and looks its providers up when called, so the port itself has no state
 * to go stale. libraryProviderOverrides wraps the port as an override, while
 * registerLibraryQmlHolders is a separate step that fills a catalog reached through static calls.
 */
#include "features/library/library_overrides.h"

#include "features/library/all_songbooks_notifier.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/bulk_song_copy_notifier.h"
#include "features/library/paged_songs_notifier.h"
#include "features/library/song_providers.h"
#include "features/library/songbook_copy_notifier.h"
#include "features/library/songbook_notifier.h"
#include "features/library/songbook_repository.h"
#include "features/library/songbooks_notifier.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "shell/ports/song_library_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

SongLibraryPort songLibraryPort()
{
    SongLibraryPort port;
    port.discardRecentlyOpenedSongs = [](ProviderContainer &container) {
        container.invalidate(recentlyOpenedSongsPageProvider);
        container.invalidate(recentlyOpenedSongsApiProvider);
    };
    // The refresh is started but not awaited: the caller goes on at once and learns neither when
    // it ends nor whether it failed. The same holds for the song pages below.
    port.refreshSongbooksSilently = [](ProviderContainer &container) {
        container.notifier(songbooksApiProvider).refreshSilently();
    };
    port.refreshLoadedSongPagesSilently = [](ProviderContainer &container) {
        // The provider is a family keyed by the query, so the query is read at the moment of the
        // call to reach the list that belongs to the current one.
        const PagedSongsQuery query = container.read(pagedAllSongsQueryProvider);
        container.notifier(pagedSongsProvider(query)).refreshLoadedPagesSilently();
    };
    port.organizationFilter = [](ProviderContainer &container) {
        return container.read(allSongsNotifierProvider).filterOrganizationId;
    };
    port.setOrganizationFilter = [](ProviderContainer &container, std::optional<qint64> scope) {
        container.notifier(allSongsNotifierProvider).setOrganizationFilter(scope);
    };
    port.showImportedSongsView = [](ProviderContainer &container,
                                    std::optional<qint64> organizationId) {
        container.notifier(allSongsNotifierProvider).showImportedSongsView(organizationId);
    };
    // Answers at once from the list at hand, without waiting for a load. An empty result means
    // either that there is no list yet or that the id is not in it, and the caller cannot tell
    // which; fetchSongbook asks the repository instead.
    port.loadedSongbook = [](ProviderContainer &container,
                             qint64 songbookId) -> std::optional<SongbookResponse> {
        const auto loaded = container.read(songbooksApiProvider).valueOrNull();
        if (!loaded)
            return std::nullopt;
        for (const SongbookResponse &songbook : *loaded) {
            if (songbook.id() == songbookId)
                return songbook;
        }
        return std::nullopt;
    };
    port.fetchSongbook = [](ProviderContainer &container,
                            qint64 songbookId) -> QCoro::Task<SongbookResponse> {
        // The shared pointer lives in the coroutine's frame, so the repository outlasts the wait
        // even if the provider lets go of it meanwhile. The container is not touched after the
        // wait.
        std::shared_ptr<SongbookRepository> repository = container.read(songbookRepositoryProvider);
        co_return co_await repository->getSongbook(songbookId);
    };
    return port;
}

} // namespace

std::vector<Override> libraryProviderOverrides()
{
    return {songLibraryPortProvider.overrideWithValue(songLibraryPort())};
}

void registerLibraryQmlHolders()
{
    // The names are plain strings that the compiler does not check against the QML using them, so
    // a rename here needs the same rename there. Providers that take an argument are added as
    // families.
    QmlHolderCatalog::addProvider(u"allSongsNotifierProvider"_s, allSongsNotifierProvider);
    QmlHolderCatalog::addProvider(u"allSongbooksNotifierProvider"_s, allSongbooksNotifierProvider);
    QmlHolderCatalog::addProvider(u"songbooksApiProvider"_s, songbooksApiProvider);
    QmlHolderCatalog::addProvider(u"globalSongbookNotifierProvider"_s,
                                  globalSongbookNotifierProvider);
    QmlHolderCatalog::addFamily(u"songbookNotifierProvider"_s, songbookNotifierProvider);
    QmlHolderCatalog::addFamily(u"pagedSongsProvider"_s, pagedSongsProvider);
    QmlHolderCatalog::addFamily(u"pagedSongbookSongsProvider"_s, pagedSongbookSongsProvider);
    QmlHolderCatalog::addProvider(u"bulkSongCopyNotifierProvider"_s, bulkSongCopyNotifierProvider);
    QmlHolderCatalog::addFamily(u"songbookCopyNotifierProvider"_s, songbookCopyNotifierProvider);
}

} // namespace melodeck
