#pragma once

#include "models/api/songbook_response.h"
#include "registry/provider.h"
#include "shell/ports/tab_screens.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the shell asks of the song library data: refreshes when a tab comes back, the
// library's organisation filter and the songbook lookups of its entry points. The
// defaults change nothing; the library overrides the provider at start-up.
struct SongLibraryPort
{
    // Home: the recently opened songs page is discarded so that it reloads.
    std::function<void(ProviderContainer &)> discardRecentlyOpenedSongs = [](auto &) {};
    // Songbooks of the current scope, reloaded without a loading state.
    std::function<void(ProviderContainer &)> refreshSongbooksSilently = [](auto &) {};
    // The loaded pages of the library's current song query, reloaded silently.
    std::function<void(ProviderContainer &)> refreshLoadedSongPagesSilently = [](auto &) {};
    // The library's organisation filter (none clears it).
    std::function<std::optional<qint64>(ProviderContainer &)> organizationFilter = [](auto &) {
        return std::optional<qint64>();
    };
    std::function<void(ProviderContainer &, std::optional<qint64>)> setOrganizationFilter =
        [](auto &, auto) {};
    // The imported-songs view of the library for an organisation (none: personal).
    std::function<void(ProviderContainer &, std::optional<qint64>)> showImportedSongsView =
        [](auto &, auto) {};
    // A songbook of the loaded list, or none.
    std::function<std::optional<SongbookResponse>(ProviderContainer &, qint64)> loadedSongbook =
        [](auto &, auto) { return std::optional<SongbookResponse>(); };
    // GET /songbook/{id}; fails with the request's error.
    std::function<QCoro::Task<SongbookResponse>(ProviderContainer &, qint64)> fetchSongbook =
        [](auto &, auto) -> QCoro::Task<SongbookResponse> {
        throw AreaNotBuiltError("song library");
        co_return SongbookResponse();
    };
};

extern const Provider<SongLibraryPort> songLibraryPortProvider;

} // namespace melodeck
