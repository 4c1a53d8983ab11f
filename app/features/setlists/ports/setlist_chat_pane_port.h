#pragma once

#include "registry/family.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;
class Ref;

// A set list's conversation as the chat knows it.
struct SetlistConversation
{
    qint64 conversationId = 0;
    // The chat's name of the kind ("SETLIST").
    QString type;
    std::optional<qint64> setlistId;
    std::optional<qint64> organizationId;
    QString title;

    bool operator==(const SetlistConversation &) const = default;
    // The conversation view's `target`: { conversationId, type, setlistId, organizationId }.
    QVariantMap toTarget() const;
};

// What the set-list chat pane needs of the chat's data. Until the chat fills it the pane
// has nothing to show and the set pages offer no chat entry.
struct SetlistChatPanePort
{
    // The set's conversation among the loaded threads, else in the resolution cache. Called
    // inside a provider, so what it watches through `Ref` keeps the answer current.
    std::function<std::optional<SetlistConversation>(Ref &, qint64)> findConversation;
    // Asks the service for the set's conversation (one request per set however many ask),
    // which `findConversation` then finds; fails with the request's error.
    std::function<QCoro::Task<void>(ProviderContainer &, qint64)> resolveConversation;
};
extern const Provider<SetlistChatPanePort> setlistChatPanePortProvider;

// The conversation view that the pane embeds (`target`, `title`, `dmAvailability`,
// `isActive`, `initialAttachment`, `initialAttachmentAppliedHandler`,
// `accessRevokedHandler`); empty until the conversation view fills it.
extern const Provider<QUrl> setlistConversationPanelProvider;

// The chat screens' information page (`target`, `title`, `dmAvailability`, `backHandler`,
// `openSetHandler`) and its button's avatar (`kind`, `setlistId`, `organizationId`, `title`,
// `size`); without them the pane offers no information page.
struct SetlistChatInfoViews
{
    QUrl infoPane;
    QUrl infoButtonAvatar;
};
extern const Provider<SetlistChatInfoViews> setlistChatInfoViewsProvider;

// The set's conversation through the port, followed as the chat's caches change.
extern const Family<qint64, Provider<std::optional<SetlistConversation>>>
    setlistConversationProvider;

// The chat pane can show a conversation: the data port and the view are both filled.
bool setlistChatPaneAvailable(ProviderContainer &container);

} // namespace melodeck
