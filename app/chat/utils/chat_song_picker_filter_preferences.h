#pragma once

#include "models/api/song_list_query.h"

#include <QStringList>

namespace melodeck {

class PreferencesStore;

// The chat song picker's last sort, search scope and tags, kept for this computer (not per
// user).
struct ChatSongPickerFilterPreferences
{
    static constexpr auto sortFieldKey = "chat_song_picker_filter_sort_field";
    static constexpr auto sortOrderKey = "chat_song_picker_filter_sort_order";
    static constexpr auto searchAuthorKey = "chat_song_picker_filter_search_author";
    static constexpr auto searchLyricsKey = "chat_song_picker_filter_search_lyrics";
    static constexpr auto tagsKey = "chat_song_picker_filter_tags";

    ApiSongSortField sortField = ApiSongSortField::lastOpenedAt;
    ApiSortOrder sortOrder = ApiSortOrder::desc;
    bool searchAuthor = true;
    bool searchLyrics = true;
    // A set: each tag once, in the order first stored.
    QStringList tags;

    // Unknown texts take the defaults; a value stored with another kind throws
    // PreferencesError (the picker then keeps its own start).
    static ChatSongPickerFilterPreferences read(const PreferencesStore &store);
    // The sort field and order by their member names ("lastOpenedAt", "desc").
    void persist(PreferencesStore &store) const;

    bool operator==(const ChatSongPickerFilterPreferences &) const = default;
};

} // namespace melodeck
