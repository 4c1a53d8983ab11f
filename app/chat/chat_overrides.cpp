/*
 * Connects the chat's providers to the ports through which the shell, the notifications, the
 * organisation screens and the set-list pane call it. chatProviderOverrides gathers those ports as
 * overrides for a container; their callbacks receive the container or Ref at call time, and
 * conversation summaries are converted to the port's own type on the way out.
 * registerChatQmlHolders is a separate step that publishes the chat's holders to QML by name,
 * together with the conversion from a QML map to a timeline key.
 */
#include "chat/chat_overrides.h"

#include "chat/providers/chat_navigation_providers.h"
#include "chat/providers/conversation_chat_provider.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/providers/conversation_unread_summary_provider.h"
#include "chat/utils/chat_song_picker_port.h"
#include "features/setlists/ports/setlist_chat_pane_port.h"
#include "notifications/ports/notification_chat_port.h"
#include "organizations/ports/chat_cleanup_port.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "registry/qml_holder.h"
#include "shell/ports/chat_port.h"

#include <QSet>

using namespace Qt::StringLiterals;

// Stands outside the namespace because the macro specialises a template from Qt's global
// namespace.
Q_DECLARE_METATYPE(melodeck::ConversationChatTarget)

namespace melodeck {

// The values are matched to the fields by position, so the order here has to follow the struct's
// declaration. The type travels as its API string, and of the direct-message availability only the
// flag is kept.
ConversationSummary shellSummaryOf(const ConversationSummaryResponse &summary)
{
    return {summary.conversationId(), conversationTypeApiValue(summary.type()),
            summary.title(),          summary.organizationId(),
            summary.setlistId(),      summary.dmAvailability().isAvailable};
}

namespace {

// The named locals keep the resolver and the pending call in the coroutine frame until the await
// is over. The container comes by reference and this body uses it only before the co_await. A
// failure thrown there reaches whoever awaits this task.
QCoro::Task<ConversationSummary> refreshConversation(ProviderContainer &container, qint64 id)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto refreshing = resolver->refreshById(id);
    const ConversationSummaryResponse summary = co_await refreshing;
    co_return shellSummaryOf(summary);
}

// Works like refreshConversation, but the id is an organisation's and not a conversation's.
QCoro::Task<ConversationSummary> resolveOrganization(ProviderContainer &container, qint64 id)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto resolving = resolver->resolveOrganization(id);
    const ConversationSummaryResponse summary = co_await resolving;
    co_return shellSummaryOf(summary);
}

// Keyed by a user's id; the conversation's own id is known only from the summary that comes back.
QCoro::Task<ConversationSummary> resolveDirectMessage(ProviderContainer &container, qint64 userId)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto resolving = resolver->resolveDirectMessage(userId);
    const ConversationSummaryResponse summary = co_await resolving;
    co_return shellSummaryOf(summary);
}

// The notifications name the kinds in full.
QString notificationKind(ConversationType type)
{
    switch (type) {
    case ConversationType::setlist:
        return u"SETLIST"_s;
    case ConversationType::org:
        return u"ORGANIZATION"_s;
    case ConversationType::dm:
        return u"DIRECT_MESSAGE"_s;
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new kind is added without a case.
    return u"SETLIST"_s;
}

// Asks exists() before touching the notifier, so without a threads holder the answer is nullopt,
// which the callers treat as nothing loaded.
std::optional<ConversationThreadsState> loadedThreads(ProviderContainer &container)
{
    if (!container.exists(conversationThreadsProvider))
        return std::nullopt;
    return container.notifier(conversationThreadsProvider).loaded();
}

// The chat's caches as the organisation cleanup reaches them.
class ChatCleanup final : public ChatCleanupPort
{
public:
    explicit ChatCleanup(ProviderContainer &container) : m_container(&container) {}

    // Gathers ids from the loaded threads first and then from the resolved conversations, in the
    // order they are met. Nothing is fetched for this: threads that are not loaded simply add no
    // ids.
    QList<qint64> cachedConversationIds(qint64 organizationId,
                                        const QList<qint64> &setlistIds) override
    {
        if (!m_container)
            return {};
        QList<qint64> ids;
        // Direct messages never match, even with the same organisation id. A set-list conversation
        // matches by either id: for organisation 7 with set lists {3}, one that has set list 3 but
        // no organisation id is still collected, while an organisation conversation has to carry
        // the 7 itself.
        const auto collect = [&](const ConversationSummaryResponse &summary) {
            const bool matches =
                summary.type() != ConversationType::dm &&
                (summary.organizationId() == organizationId ||
                 (summary.type() == ConversationType::setlist && summary.setlistId() &&
                  setlistIds.contains(*summary.setlistId())));
            // The same conversation can be in both sources, so an id already collected is skipped.
            if (matches && !ids.contains(summary.conversationId()))
                ids.append(summary.conversationId());
        };
        if (const auto threads = loadedThreads(*m_container)) {
            for (const ConversationSummaryResponse &summary : threads->conversations)
                collect(summary);
        }
        for (const ConversationSummaryResponse &summary :
             m_container->read(conversationResolutionProvider).conversations)
            collect(summary);
        return ids;
    }
    // Acts on the threads list alone; the resolved conversations have their own removal below, so
    // clearing both takes both calls.
    void removeOrganizationConversationsLocally(qint64 organizationId,
                                                const QList<qint64> &setlistIds) override
    {
        if (m_container)
            m_container->notifier(conversationThreadsProvider)
                .removeOrganizationConversationsLocally(organizationId, setlistIds);
    }
    // Counterpart for the resolved conversations; it passes on only the organisation id, without
    // set-list ids.
    void removeOrganizationConversations(qint64 organizationId) override
    {
        if (m_container)
            m_container->notifier(conversationResolutionProvider)
                .removeOrganizationConversations(organizationId);
    }
    void refreshAllThreads() override
    {
        if (m_container)
            refreshAllThreadsSoon(*m_container);
    }
    void refreshUnreadSummary() override
    {
        if (m_container)
            refreshUnreadSummarySoon(*m_container);
    }

private:
    // Weak, because the port is handed out as a shared pointer and may outlast the container. Once
    // that is gone, the methods do nothing and the id list is empty.
    QPointer<ProviderContainer> m_container;
};

ChatPort shellChatPort()
{
    ChatPort port;
    port.refreshThreads = [](ProviderContainer &container) {
        // Fire and forget: the caller of the port neither waits for the refresh nor learns how it
        // ended.
        auto task = container.notifier(conversationThreadsProvider).refresh();
        static_cast<void>(task);
    };
    port.refreshUnreadSummary = [](ProviderContainer &container) {
        refreshUnreadSummarySoon(container);
    };
    // Unlike the two callbacks above, this one hands its task to the caller, who can await the
    // fresh summary.
    port.refreshConversation = refreshConversation;
    return port;
}

NotificationChatPort notificationChatPort()
{
    NotificationChatPort port;
    port.loadedConversation =
        [](ProviderContainer &container,
           qint64 conversationId) -> std::optional<NotificationConversationTarget> {
        // The local keeps the loaded state alive while the pointer found in it is read below.
        // Threads that are not loaded and an id that is not among them both end as nullopt.
        const auto threads = loadedThreads(container);
        const ConversationSummaryResponse *thread =
            threads ? threads->find(conversationId) : nullptr;
        if (!thread)
            return std::nullopt;
        return NotificationConversationTarget{thread->conversationId(),
                                              notificationKind(thread->type()), thread->setlistId(),
                                              thread->organizationId()};
    };
    port.refreshAllThreads = [](ProviderContainer &container) { refreshAllThreadsSoon(container); };
    port.activeConversationId = [](ProviderContainer &container) {
        return container.read(activeConversationIdProvider);
    };
    port.activeChatInboxCount = [](ProviderContainer &container) {
        return container.read(activeChatInboxProvider);
    };
    port.refreshLoadedConversation = [](ProviderContainer &container,
                                        NotificationConversationTarget target) {
        // The family is keyed by the conversation's id, type, set list and organisation together,
        // so the target has to carry the same values the open timeline was created with.
        const ConversationChatTarget key{target.conversationId,
                                         conversationTypeFromString(target.type), target.setlistId,
                                         target.organizationId};
        const auto &holder = conversationChatProvider(key);
        // exists() is tested first, so the read never runs for a timeline that nobody has opened.
        // One that is open but has no value yet is left alone too.
        if (!container.exists(holder) || !container.read(holder).hasValue())
            return;
        auto task = container.notifier(holder).refresh();
        static_cast<void>(task);
    };
    return port;
}

OrganizationChatPort organizationChatPort()
{
    OrganizationChatPort port;
    port.resolveOrganizationConversation = resolveOrganization;
    port.resolveDirectMessage = resolveDirectMessage;
    // Goes through the same holder that the chatWorkspaceCommandProvider override watches, so the
    // request reaches the shell as a workspace command.
    port.openConversationInWorkspace = [](ProviderContainer &container, qint64 conversationId) {
        container.notifier(chatWorkspaceNavigationProvider).openConversation(conversationId);
    };
    return port;
}

// Also filled by position, but in another order than shellSummaryOf: the set list comes before the
// organisation, and the title is last.
SetlistConversation setlistConversationOf(const ConversationSummaryResponse &summary)
{
    return {summary.conversationId(), conversationTypeApiValue(summary.type()), summary.setlistId(),
            summary.organizationId(), summary.title()};
}

// Only completion or failure is reported; the resolved summary is dropped. The pane gets its
// conversation from findConversation, which watches the providers.
QCoro::Task<void> resolveSetlistConversation(ProviderContainer &container, qint64 setlistId)
{
    const auto resolver = container.read(conversationResolverProvider);
    auto resolving = resolver->resolveSetlist(setlistId);
    co_await resolving;
}

// The set-list chat pane: the loaded threads first, then what was resolved.
SetlistChatPanePort setlistChatPanePort()
{
    SetlistChatPanePort port;
    // Watching instead of reading makes the caller's provider follow later changes. A match among
    // the threads returns before the second watch, so the resolved conversations are consulted
    // only when no loaded thread fits.
    port.findConversation = [](Ref &ref, qint64 setlistId) -> std::optional<SetlistConversation> {
        if (const auto threads = ref.watch(conversationThreadsProvider).valueOrNull()) {
            for (const ConversationSummaryResponse &summary : threads->conversations) {
                // A summary without a set-list id compares unequal to any id, so it needs no check
                // of its own.
                if (summary.type() == ConversationType::setlist && summary.setlistId() == setlistId)
                    return setlistConversationOf(summary);
            }
        }
        const auto cached = ref.watch(conversationResolutionProvider).forSetlist(setlistId);
        return cached ? std::optional(setlistConversationOf(*cached)) : std::nullopt;
    };
    port.resolveConversation = resolveSetlistConversation;
    return port;
}

// Turns the "none" forms of an optional id into nullopt: 12 stays 12, while -1, 0, a missing map
// entry and text that is not a number all give nullopt.
std::optional<qint64> positiveId(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && id > 0 ? std::optional(id) : std::nullopt;
}

} // namespace

// Ports that are plain sets of callbacks are overridden with a ready value. Those that depend on
// other providers or on the container use a function, which gets its Ref when the provider is
// built.
std::vector<Override> chatProviderOverrides()
{
    std::vector<Override> overrides;
    overrides.push_back(chatPortProvider.overrideWithValue(shellChatPort()));
    overrides.push_back(chatUnreadCountProvider.overrideWith([](Ref &ref) {
        // The latest total known, also while it reloads or after a failed reload.
        const auto summary = ref.watch(conversationUnreadSummaryProvider).valueOrNull();
        // Before the first total has arrived there is no value, and the count is 0.
        return summary ? static_cast<int>(summary->unreadMessages) : 0;
    }));
    // The sequence goes along with the id, so two commands for the same conversation that differ
    // in sequence remain different values.
    overrides.push_back(chatWorkspaceCommandProvider.overrideWith([](Ref &ref) {
        const auto command = ref.watch(chatWorkspaceNavigationProvider);
        return command
                   ? std::optional(ChatWorkspaceCommand{command->sequence, command->conversationId})
                   : std::nullopt;
    }));
    overrides.push_back(chatAttachmentCommandProvider.overrideWith([](Ref &ref) {
        const auto command = ref.watch(chatAttachmentNavigationProvider);
        // Spelled out as an empty optional of the full type because the lambda's return type is
        // deduced and both returns have to agree.
        if (!command)
            return std::optional<ChatAttachmentCommand>();
        ChatAttachment attachment;
        // Only songbook is tested; any other navigation type is passed on as a set list.
        attachment.type = command->type == ChatAttachmentNavigationType::songbook
                              ? ChatAttachment::Type::Songbook
                              : ChatAttachment::Type::Setlist;
        attachment.targetId = command->targetId;
        return std::optional(ChatAttachmentCommand{command->sequence, attachment});
    }));
    // The cleanup needs a container, which is not known while this list is being put together, so
    // it is made inside the function. The explicit shared_ptr type makes the lambda return the
    // port and not the concrete class.
    overrides.push_back(chatCleanupPortProvider.overrideWith([](Ref &ref) {
        return std::shared_ptr<ChatCleanupPort>(std::make_shared<ChatCleanup>(ref.container()));
    }));
    overrides.push_back(notificationChatPortProvider.overrideWithValue(notificationChatPort()));
    overrides.push_back(organizationChatPortProvider.overrideWithValue(organizationChatPort()));
    overrides.push_back(setlistSongPickerChatPortProvider.overrideWithValue(chatSongPickerPort()));
    overrides.push_back(setlistChatPanePortProvider.overrideWithValue(setlistChatPanePort()));
    return overrides;
}

// The strings are the names by which screens look the holders up, so renaming one here means
// changing the QML that uses it.
void registerChatQmlHolders()
{
    // QML hands over a timeline key as a plain map. For example, conversationId 5, setlistId 9 and
    // organizationId -1 become a key with conversation 5, set list 9 and no organisation. The
    // conversation id does not pass through positiveId, so a missing one becomes 0.
    QMetaType::registerConverter<QVariantMap, ConversationChatTarget>([](const QVariantMap &map) {
        return ConversationChatTarget{map.value(u"conversationId"_s).toLongLong(),
                                      conversationTypeFromString(map.value(u"type"_s).toString()),
                                      positiveId(map.value(u"setlistId"_s)),
                                      positiveId(map.value(u"organizationId"_s))};
    });
    QmlHolderCatalog::addProvider(u"conversationThreadsProvider"_s, conversationThreadsProvider);
    QmlHolderCatalog::addProvider(u"conversationUnreadSummaryProvider"_s,
                                  conversationUnreadSummaryProvider);
    QmlHolderCatalog::addProvider(u"activeConversationIdProvider"_s, activeConversationIdProvider);
    QmlHolderCatalog::addProvider(u"activeChatInboxProvider"_s, activeChatInboxProvider);
    QmlHolderCatalog::addProvider(u"chatWorkspaceNavigationProvider"_s,
                                  chatWorkspaceNavigationProvider);
    QmlHolderCatalog::addProvider(u"chatAttachmentNavigationProvider"_s,
                                  chatAttachmentNavigationProvider);
    // Registered as a family: a screen gives the name and a key map, and the converter above makes
    // the ConversationChatTarget from it.
    QmlHolderCatalog::addFamily(u"conversationChatProvider"_s, conversationChatProvider);
}

} // namespace melodeck
