#pragma once

#include "features/library/paged_songs_notifier.h"
#include "features/setlists/domain/song_picker_filter_selection.h"
#include "registry/provider.h"

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// What the song picker's chat attachment asks of the chat: the list its songs come from and
// the filter it starts with and keeps. Until the chat fills it the picker lists the library's
// own paged songs and starts from its defaults each time.
struct SetlistSongPickerChatPort
{
    // The paged lists of organisation songs to attach; none: `pagedSongsProvider`.
    const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> *songs = nullptr;
    // The stored filter; none or a throw keeps the picker's defaults.
    std::function<std::optional<SongPickerFilterSelection>(ProviderContainer &)> readFilter;
    // Stores the filter; failures are the chat's to ignore.
    std::function<void(ProviderContainer &, const SongPickerFilterSelection &)> persistFilter;
};

extern const Provider<SetlistSongPickerChatPort> setlistSongPickerChatPortProvider;

} // namespace melodeck
