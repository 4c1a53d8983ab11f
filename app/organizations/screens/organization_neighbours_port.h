#pragma once

#include "registry/family.h"
#include "shell/ports/chat_port.h"

#include <QCoroTask>
#include <QUrl>

#include <functional>

namespace melodeck {

class ProviderContainer;
class Ref;

// What the organisation screens use of areas built after them. A view whose neighbour has
// not landed takes no room: an empty address or an absent function hides it.
struct OrganizationNeighboursPort
{
    // Set lists: the venue dialog (`organizationId`, `venue`: null for a new one); by default
    // what `organizationVenueDialogProvider` holds.
    QUrl venueDialog;
    // Presentation: the organisation's presentation panel (`organizationId`, `busy`,
    // `compact`; it calls `busyHandler(bool)` and offers `openUpload()`). Without it the
    // section says that presentation comes later.
    QUrl presentationPanel;
    // Presentation media: whether a file is being added to the organisation's media
    // library or one of its background images is uploading or being deleted. Called inside
    // a provider, so what it watches through `Ref` keeps the answer current. Absent until
    // the media area lands: nothing of it is busy then.
    std::function<bool(Ref &, qint64)> mediaBusy;
    // What a new membership makes stale in other areas (set lists, songbooks, songs,
    // conversations); by default what the shell's ports offer.
    std::function<void(ProviderContainer &)> invalidateMembershipContent;
};

extern const Provider<OrganizationNeighboursPort> organizationNeighboursPortProvider;
// The presentation media's part of the port (`mediaBusy`), which that area overrides.
extern const Provider<std::function<bool(Ref &, qint64)>> organizationMediaBusyPortProvider;
// The set lists' part of the port, a provider of its own so that filling it keeps the
// other areas' parts: the venue dialog's address, empty until the set lists fill it.
extern const Provider<QUrl> organizationVenueDialogProvider;
// The presentation's part: the presentation panel's address, empty until the presentation
// cockpit fills it.
extern const Provider<QUrl> organizationPresentationPanelProvider;

// The chat's part: the organisation's conversation, a direct conversation with a user, and
// opening a conversation in the chats workspace. Absent until the chat fills them.
struct OrganizationChatPort
{
    std::function<QCoro::Task<ConversationSummary>(ProviderContainer &, qint64)>
        resolveOrganizationConversation;
    std::function<QCoro::Task<ConversationSummary>(ProviderContainer &, qint64)>
        resolveDirectMessage;
    std::function<void(ProviderContainer &, qint64)> openConversationInWorkspace;
};
extern const Provider<OrganizationChatPort> organizationChatPortProvider;

// The notifications' part: while the mark of (organisation, owner) stands, the owner's own
// deletion of the organisation shows no notice. Both never fail; they do nothing until the
// notifications fill them.
struct OrganizationDeletionMarks
{
    std::function<void(ProviderContainer &, qint64, qint64)> begin = [](auto &, auto, auto) {};
    std::function<void(ProviderContainer &, qint64, qint64)> cancel = [](auto &, auto, auto) {};
};
extern const Provider<OrganizationDeletionMarks> organizationDeletionMarksProvider;
// The presentation media's busy state of one organisation, through the port.
extern const Family<qint64, Provider<bool>> organizationMediaBusyProvider;

} // namespace melodeck
