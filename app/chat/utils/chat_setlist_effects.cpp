/*
 * Carries the chat's effects on set lists through a port, a set of callbacks that each take the
 * container. The public functions at the end read the port from its provider and call it, and two
 * of them also invalidate the set list's detail. The port built here works on the revocation
 * record and on the cached list, and it leaves the list alone when nobody holds it yet.
 */
#include "chat/utils/chat_setlist_effects.h"

#include "chat/ports/chat_setlists_port.h"
#include "core/failure_summary.h"
#include "features/setlists/application/setlist_chat_access_revocations.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"
#include "registry/provider_container.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace melodeck {

Q_LOGGING_CATEGORY(lcChatSetlists, "melodeck.chat.setlists", QtInfoMsg)

namespace {

// The set lists' cached list, only when it is already held: the chat's patches never start
// a load of their own.
SetlistsNotifier *heldSetlists(ProviderContainer &container)
{
    return container.exists(setlistsApiProvider) ? &container.notifier(setlistsApiProvider)
                                                 : nullptr;
}

// The parameters are taken by value because they must outlive the caller once the coroutine
// suspends. The container is checked before its first use and is not touched after the await.
QCoro::Task<> refreshQuietly(QPointer<ProviderContainer> container, qint64 setlistId)
{
    SetlistsNotifier *setlists = container ? heldSetlists(*container) : nullptr;
    if (!setlists)
        co_return;
    // The caller discards the task, so a failure would reach nobody; it is caught and logged here,
    // and the cached list stays as refreshSetlist left it.
    try {
        auto refreshing = setlists->refreshSetlist(setlistId);
        co_await refreshing;
    } catch (...) {
        qCInfo(lcChatSetlists).noquote() << u"set list %1 not refreshed: %2"_s.arg(setlistId).arg(
            failureSummary(std::current_exception()));
    }
}

// The callbacks capture nothing and get the container at each call, so one port value serves any
// container.
ChatSetlistsPort setlistsOfTheProgram()
{
    ChatSetlistsPort port;
    port.isChatRevoked = [](ProviderContainer &container, std::optional<qint64> setlistId,
                            std::optional<qint64> conversationId) {
        return container.read(setlistChatAccessRevocationProvider)
            .isRevoked(setlistId, conversationId);
    };
    port.revokeChat = [](ProviderContainer &container, std::optional<qint64> setlistId,
                         std::optional<qint64> conversationId) {
        container.notifier(setlistChatAccessRevocationProvider).revoke(setlistId, conversationId);
    };
    port.clearChatRevocation = [](ProviderContainer &container, std::optional<qint64> setlistId,
                                  std::optional<qint64> conversationId) {
        container.notifier(setlistChatAccessRevocationProvider).clear(setlistId, conversationId);
    };
    port.removeCachedSetlist = [](ProviderContainer &container, qint64 setlistId) {
        if (SetlistsNotifier *setlists = heldSetlists(container))
            setlists->removeCachedSetlist(setlistId);
    };
    port.refreshSetlist = [](ProviderContainer &container, qint64 setlistId) {
        // Dropping the task does not cancel it: a QCoro task starts at once and runs on to its end
        // without its handle. The caller therefore returns before the reload is done and learns
        // nothing of its outcome.
        auto refreshing = refreshQuietly(QPointer<ProviderContainer>(&container), setlistId);
        static_cast<void>(refreshing);
    };
    port.markChatReadLocally = [](ProviderContainer &container, qint64 setlistId) {
        if (SetlistsNotifier *setlists = heldSetlists(container))
            setlists->markChatReadLocally(setlistId);
    };
    return port;
}

} // namespace

// The functions below read the port at each call, so putting another port behind this provider
// redirects all of them.
const Provider<ChatSetlistsPort> chatSetlistsPortProvider{
    u"chatSetlistsPortProvider"_s, [](Ref &) { return setlistsOfTheProgram(); }};

bool isSetlistChatRevoked(ProviderContainer &container, std::optional<qint64> setlistId,
                          std::optional<qint64> conversationId)
{
    // With neither id there is nothing to look up, so the answer is false without asking the port.
    // Revoking and clearing have no such check and pass empty ids on.
    if (!setlistId && !conversationId)
        return false;
    return container.read(chatSetlistsPortProvider)
        .isChatRevoked(container, setlistId, conversationId);
}

void revokeSetlistChat(ProviderContainer &container, std::optional<qint64> setlistId,
                       std::optional<qint64> conversationId)
{
    container.read(chatSetlistsPortProvider).revokeChat(container, setlistId, conversationId);
}

void clearSetlistChatRevocation(ProviderContainer &container, std::optional<qint64> setlistId,
                                std::optional<qint64> conversationId)
{
    container.read(chatSetlistsPortProvider)
        .clearChatRevocation(container, setlistId, conversationId);
}

void dropCachedSetlist(ProviderContainer &container, qint64 setlistId)
{
    container.read(chatSetlistsPortProvider).removeCachedSetlist(container, setlistId);
}

// The detail is invalidated before the refresh begins, because the refresh runs straight away up
// to its first suspension and should not start while the old detail still counts as current.
void reloadSetlistChat(ProviderContainer &container, qint64 setlistId)
{
    container.invalidate(setlistDetailApiProvider(setlistId));
    container.read(chatSetlistsPortProvider).refreshSetlist(container, setlistId);
}

// Here the cached list is patched first, so whatever reacts to the invalidated detail finds the
// unread count already cleared. The detail is dropped even when no list is held.
void markSetlistChatRead(ProviderContainer &container, qint64 setlistId)
{
    container.read(chatSetlistsPortProvider).markChatReadLocally(container, setlistId);
    container.invalidate(setlistDetailApiProvider(setlistId));
}

} // namespace melodeck
