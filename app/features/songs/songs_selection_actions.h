#pragma once

#include "features/library/all_songs_state.h"
#include "models/api/song_response.h"

#include <QList>

#include <functional>

namespace melodeck {

class LibraryViewHost;
class ProviderContainer;

// The library's selection as the songs screens' selection bar sees it: the selection, and the
// songs the list shows (the paged list, or the songs of the import under review).
struct SongsSelection
{
    ProviderContainer &container;
    const AllSongsState &state;
    const QList<SongResponse> &listed;
};

// Songs of one library, and a songbook of that library the user may fill.
bool canAddSelectionToSongbook(const SongsSelection &selection);
// Songs of one library, and an upcoming set list of that library the user may fill.
bool canAddSelectionToSetlist(const SongsSelection &selection);
// Some library the selection may be copied into, under the organisations' copy-out rules.
bool canCopySelection(const SongsSelection &selection);
// The organisations the user writes songs in, once loaded.
QList<qint64> editableSongOrganizationIds(ProviderContainer &container);

// The collection actions hand the selection's one library to the shared helper; `done` runs
// once the songs went in.
void addSelectionToSetlist(const SongsSelection &selection, LibraryViewHost &view,
                           std::function<void()> done);
void moveSelectionToSongbook(const SongsSelection &selection, LibraryViewHost &view,
                             std::function<void()> done);
// Into the personal library when no selected song is personal, and each organisation the user
// writes songs in that owns none of them; `done` after a commit.
void copySelection(const SongsSelection &selection, LibraryViewHost &view,
                   std::function<void()> done);

} // namespace melodeck
