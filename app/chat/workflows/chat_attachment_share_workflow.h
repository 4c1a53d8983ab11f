#pragma once

#include "chat/models/api/conversation_message_attachment.h"
#include "models/api/organization_response.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

// Where a shared item goes to find its conversation: the share-to-chat modal over the calling
// screen, or the threads screen pushed in picker mode (narrow windows). The chat screens fill
// it; until then the share opens nothing.
struct ChatSharePicker
{
    std::function<void(ProviderContainer &, const ConversationMessageAttachment &)> showModal;
    std::function<void(ProviderContainer &, const ConversationMessageAttachment &)>
        pushThreadsPicker;
};
extern const Provider<ChatSharePicker> chatSharePickerProvider;
// The width of the window the share starts from, in logical pixels.
extern const Provider<std::function<double()>> chatShareWindowWidthProvider;

// Shares an organisation's song, songbook or set list into a conversation the user picks;
// a personal item is refused with a toast. The picker opens once the organisation's name and
// image are known (a failed organisation list is a toast, and nothing opens), and only while
// `caller`, the screen that asked, is still there; the message itself is written in the
// conversation.
QCoro::Task<> shareSongInChat(ProviderContainer &container, QObject *caller, SongResponse song);
// `useModalPicker` opens the modal at any width (the songbook screen's own menu).
QCoro::Task<> shareSongbookInChat(ProviderContainer &container, QObject *caller,
                                  SongbookResponse songbook, bool useModalPicker = false);
QCoro::Task<> shareSetlistInChat(ProviderContainer &container, QObject *caller,
                                 SetlistDetailResponse setlist);

// The organisation from the list held, else once the list has loaded; none when absent.
QCoro::Task<std::optional<OrganizationResponse>> organizationFor(ProviderContainer &container,
                                                                 qint64 organizationId);
// The modal from 600 px or when asked for, else the threads screen.
void openSharePicker(ProviderContainer &container, const ConversationMessageAttachment &attachment,
                     bool useModalPicker);

} // namespace melodeck
