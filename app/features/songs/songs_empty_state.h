#pragma once

#include "features/library/all_songs_state.h"
#include "models/api/songbook_response.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace melodeck {

// What decides the compact songs screen's panel for an empty list.
struct SongsEmptyListInputs
{
    AllSongsState library;
    // The organisations the user may create songs in have loaded.
    bool editableOrganizationsLoaded = false;
    // An organisation's song-editing right; nothing while its access policy is not loaded.
    std::function<std::optional<bool>(qint64)> canEditSongsIn;
    // The filtered songbook among the user's songbooks, when it is there.
    std::optional<SongbookResponse> filteredSongbook;
};

// Whether the user may fill the list shown: the personal library always; an organisation's
// with its song-editing right; all songs when the (empty) list holds nothing; a filtered
// songbook by the right of the library it belongs to.
bool canManageEmptySongList(const SongsEmptyListInputs &inputs);

// The empty list's panel, first matching: the typed search, the songbook filter, all songs,
// one library. { kind ("search", "songbook", "library" or "scope"), icon ("search", "setlist"
// or "music"), title, message, actionLabel, canAct }; the action is offered only when the
// user holds the right it needs.
QVariantMap songsEmptyState(const SongsEmptyListInputs &inputs);

} // namespace melodeck
