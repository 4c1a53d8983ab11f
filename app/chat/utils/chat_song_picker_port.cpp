/*
 * Builds the port that lets the set lists' song picker work for the chat: a song source, and two
 * callbacks that carry the filter between the picker and ChatSongPickerFilterPreferences. Each
 * callback gets the preferences store from the container it is handed, so the port keeps no
 * reference to either.
 */
#include "chat/utils/chat_song_picker_port.h"

#include "chat/providers/chat_attachment_picker_provider.h"
#include "chat/utils/chat_song_picker_filter_preferences.h"
#include "preferences/shared_preferences_provider.h"
#include "registry/provider_container.h"

namespace melodeck {

SetlistSongPickerChatPort chatSongPickerPort()
{
    SetlistSongPickerChatPort port;
    port.songs = &chatAttachmentSongsProvider;
    port.readFilter = [](ProviderContainer &container) -> std::optional<SongPickerFilterSelection> {
        const ChatSongPickerFilterPreferences stored =
            ChatSongPickerFilterPreferences::read(*container.read(sharedPreferencesProvider));
        // The values go in by position and must follow the member order of
        // SongPickerFilterSelection; the two neighbouring bools could be swapped without a compile
        // error.
        return SongPickerFilterSelection{stored.sortField, stored.sortOrder, stored.searchAuthor,
                                         stored.searchLyrics, stored.tags};
    };
    port.persistFilter = [](ProviderContainer &container,
                            const SongPickerFilterSelection &selection) {
        const ChatSongPickerFilterPreferences preferences{selection.sortBy, selection.sortOrder,
                                                          selection.searchAuthor,
                                                          selection.searchLyrics, selection.tags};
        preferences.persist(*container.read(sharedPreferencesProvider));
    };
    return port;
}

} // namespace melodeck
