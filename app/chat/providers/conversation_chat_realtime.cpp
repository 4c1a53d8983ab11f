/*
 * Feeds the socket's events for one conversation into its timeline. Views are counted, and while
 * at least one wants events the holder stays subscribed; each event for this conversation is
 * chained behind the run in m_queueTail, so a slow request for one holds back those after it. A
 * handled event is first resolved to a message, from the copy it carries or by a request, and then
 * goes through upsertServerMessage(); deletions need only the id. The holder can go away at any
 * suspension, so liveness is tested again after the awaits. The queue needs a run in m_queueTail
 * before the first event arrives, as it is waited on without a null test.
 */
#include "chat/providers/conversation_chat_provider.h"

#include "async/shared_run.h"
#include "chat/providers/chat_timeline_merge.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/providers/conversation_unread_summary_provider.h"
#include "chat/repositories/conversation_repository.h"
#include "chat/services/chat_realtime_service.h"
#include "core/failure_summary.h"
#include "features/auth/application/user_me_notifier.h"
#include "haptics/haptics.h"
#include "notifications/application/app_sound_effects.h"
#include "organizations/ports/access_revocation_stream.h"
#include "platform_providers.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

Q_DECLARE_LOGGING_CATEGORY(lcChatTimeline)

namespace {

QString idText(std::optional<qint64> id)
{
    return id ? QString::number(*id) : u"null"_s;
}

} // namespace

void ConversationChatNotifier::activateRealtime()
{
    if (!mounted())
        return;
    ++m_realtimeViews;
    m_realtimeWanted = true;
    subscribeToConversation();
}

// With two views the count is 2: the first call takes it to 1 and returns, the second takes it to
// 0 and unsubscribes. A call at 0 leaves the count at 0 and unsubscribes again, which changes
// nothing.
void ConversationChatNotifier::deactivateRealtime()
{
    // Views of one conversation share this holder: it follows the socket until the last goes.
    if (m_realtimeViews > 0 && --m_realtimeViews > 0)
        return;
    m_realtimeWanted = false;
    unsubscribeRealtime();
}

// Does nothing when already subscribed, so a second view adds no second subscription on the socket
// and no second set of connections.
void ConversationChatNotifier::subscribeToConversation()
{
    if (!mounted() || !m_realtimeWanted || m_subscribed)
        return;
    if (!m_socket)
        m_socket = ref().read(chatRealtimeServiceProvider);
    m_socket->subscribe(m_target.conversationId);
    m_subscribed = true;

    // An event connection left in place would deliver each event twice once the new one is made.
    QObject::disconnect(m_eventConnection);
    m_eventConnection =
        connect(m_socket.get(), &ChatRealtimeService::eventReceived, this,
                [this](const ChatRealtimeEvent &event) {
                    if (mounted() && event.conversationId == m_target.conversationId)
                        enqueueRealtimeEvent(event);
                });
    if (!m_recoveryConnection) {
        m_recoveryConnection = connect(m_socket.get(), &RealtimeSocketClient::recoveryNeeded, this,
                                       [this] { recover(); });
    }
    if (!m_revocationConnection) {
        const auto revocations = ref().read(chatAccessRevocationsProvider);
        m_revocationConnection = connect(
            revocations.get(), &AccessRevocationStream::revoked, this,
            [this](const RealtimeAccessRevocation &revocation) { onRevocation(revocation); });
    }
}

// Events already queued are not dropped: they still run as long as the holder exists.
void ConversationChatNotifier::unsubscribeRealtime()
{
    if (m_subscribed && m_socket)
        m_socket->unsubscribe(m_target.conversationId);
    m_subscribed = false;
    QObject::disconnect(m_eventConnection);
    QObject::disconnect(m_recoveryConnection);
    QObject::disconnect(m_revocationConnection);
    // An empty handle tests false, so the next subscribeToConversation() connects recovery and
    // revocation again.
    m_eventConnection = {};
    m_recoveryConnection = {};
    m_revocationConnection = {};
}

void ConversationChatNotifier::recover()
{
    if (!mounted())
        return;
    if (!timeline()) {
        // Still loading the first page: what was missed meanwhile is read once it is in.
        if (state().isLoading())
            m_recoveryAfterFirstLoad = true;
        // A first load that ended without a timeline is left alone: no flag is set and nothing is
        // reloaded.
        return;
    }
    refreshAllThreadsSoon(ref().container());
    // Not awaited: a QCoro task starts at the call and runs on when its handle is dropped, and
    // refresh() raises nothing that would be lost.
    auto reload = refresh();
    static_cast<void>(reload);
}

void ConversationChatNotifier::onRevocation(const RealtimeAccessRevocation &revocation)
{
    if (mounted() && revocation.conversationIds.contains(m_target.conversationId))
        markAccessRevoked(std::nullopt);
}

void ConversationChatNotifier::enqueueRealtimeEvent(ChatRealtimeEvent event)
{
    const std::shared_ptr<SharedRun> previous = m_queueTail;
    auto next = std::make_shared<SharedRun>();
    // The tail moves before the run starts, so an event that arrives while start() is still
    // working lines up behind this one. With events A and then B, A waits for the old tail and B
    // for A.
    m_queueTail = next;
    QPointer<ConversationChatNotifier> self(this);
    next->start([previous, self, event] { return runQueued(previous, self, event); }, {});
}

// Static, with its arguments held by value in the coroutine's frame: the wait can outlast the
// holder, and the QPointer then reads null.
QCoro::Task<> ConversationChatNotifier::runQueued(std::shared_ptr<SharedRun> previous,
                                                  QPointer<ConversationChatNotifier> self,
                                                  ChatRealtimeEvent event)
{
    try {
        auto waiting = previous->wait();
        co_await waiting;
    } catch (...) {
        // How the one before ended does not matter.
    }
    // Lets go of the finished run, so that it is not kept in memory while this event is handled.
    previous.reset();
    if (!self)
        co_return;
    std::exception_ptr failure;
    try {
        auto handling = self->handleRealtimeEvent(event);
        co_await handling;
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure ends here in the log. The run completes normally and the next event in the queue
    // goes ahead.
    if (failure) {
        qCWarning(lcChatTimeline).noquote()
            << u"conversation event failed: type=%1 conversation=%2 message=%3 error=%4 stack=%5"_s
                   .arg(chatRealtimeEventTypeName(event.eventType))
                   .arg(event.conversationId)
                   .arg(idText(event.messageId), failureSummary(failure), u"(not available)"_s);
    }
}

QCoro::Task<> ConversationChatNotifier::handleRealtimeEvent(ChatRealtimeEvent event)
{
    auto alive = aliveGuard();
    if (!alive)
        co_return;
    qCDebug(lcChatTimeline).noquote()
        << u"conversation event: type=%1 conversation=%2 message=%3 hasMessage=%4 hasItem=%5"_s
               .arg(chatRealtimeEventTypeName(event.eventType))
               .arg(event.conversationId)
               .arg(idText(event.messageId), event.message ? u"true"_s : u"false"_s,
                    event.item ? u"true"_s : u"false"_s);
    // The captures live in the closure, not in the coroutine it starts, so the closure must stay a
    // local of this frame and each call must be awaited before the frame ends.
    const auto resolveAndApply = [this, alive](ChatRealtimeEvent from,
                                               bool animate) -> QCoro::Task<> {
        auto resolving = resolveRealtimeMessage(std::move(from));
        const std::optional<ChatTimelineMessageResponse> message = co_await resolving;
        if (alive && message)
            upsertServerMessage(*message, animate);
    };
    switch (event.eventType) {
    // The message goes into the timeline before the unread summary is refreshed and the
    // conversation is marked read; the last step happens only when this conversation is the active
    // one.
    case ChatRealtimeEventType::messageCreated: {
        auto applying = resolveAndApply(event, true);
        co_await applying;
        if (!alive)
            co_return;
        refreshUnreadSummarySoon(ref().container());
        auto read = markReadFromRealtimeIfActive();
        co_await read;
        co_return;
    }
    case ChatRealtimeEventType::messageUpdated:
    case ChatRealtimeEventType::reactionRemoved: {
        auto applying = resolveAndApply(event, false);
        co_await applying;
        co_return;
    }
    case ChatRealtimeEventType::systemEventCreated: {
        auto applying = resolveAndApply(event, true);
        co_await applying;
        co_return;
    }
    case ChatRealtimeEventType::reactionAdded: {
        // Played before the message is resolved, so it neither waits for a request nor depends on
        // its success.
        playIncomingReactionAddedFeedback(event);
        auto applying = resolveAndApply(event, false);
        co_await applying;
        co_return;
    }
    case ChatRealtimeEventType::messageDeleted:
        if (event.messageId)
            markServerMessageDeleted(*event.messageId);
        co_return;
    case ChatRealtimeEventType::unknown:
        co_return;
    }
}

QCoro::Task<std::optional<ChatTimelineMessageResponse>>
ConversationChatNotifier::resolveRealtimeMessage(ChatRealtimeEvent event)
{
    auto alive = aliveGuard();
    // The message field wins over the item field, and below the event's own id wins over the id of
    // the carried copy. An event with neither an id nor a copy resolves to nothing.
    const std::optional<ConversationMessageResponse> carried =
        event.message ? event.message : event.item;
    const std::optional<qint64> messageId =
        event.messageId ? event.messageId : (carried ? std::optional(carried->id()) : std::nullopt);
    if (!messageId)
        co_return std::nullopt;
    // A copy without an attachment, on itself or on the message it quotes, is used as it came and
    // costs no request. An event with only an id always leads to a request.
    if (carried && !carried->attachment() &&
        !(carried->replyToMessage() && carried->replyToMessage()->attachment))
        co_return timelineMessage(*carried);

    // Whether an attachment is open to this user is the service's to say.
    std::exception_ptr failure;
    try {
        const auto repository = ref().read(conversationRepositoryProvider);
        auto request =
            runAuthorizedRequest(repository->getMessage(m_target.conversationId, *messageId));
        const ConversationMessageResponse fetched = co_await request;
        if (!alive)
            co_return std::nullopt;
        co_return timelineMessage(fetched);
    } catch (...) {
        // C++ allows no co_await inside a handler, and the reload below has to be awaited, so the
        // failure is carried out of it.
        failure = std::current_exception();
    }
    if (!alive)
        co_return std::nullopt;
    // runAuthorizedRequest() may have locked the conversation because of this very failure;
    // nothing more is added then.
    if (const auto current = timeline(); current && current->isAccessRevoked)
        co_return std::nullopt;
    // The service no longer has the message, so the carried copy is not shown and the newest page
    // is read instead.
    if (classifyChatRestFailure(failure).kind == ChatRestFailureKind::messageMissing) {
        auto reload = refresh();
        co_await reload;
        co_return std::nullopt;
    }
    if (!carried)
        co_return std::nullopt;
    // After other failures the carried copy is still shown, with its attachment forced to
    // inaccessible because the service did not confirm access.
    co_return timelineMessage(*carried, true);
}

void ConversationChatNotifier::markServerMessageDeleted(qint64 messageId)
{
    std::optional<ChatTimelineState> current = timeline();
    if (!mounted() || !current)
        return;
    // The quotes of it go as it goes, also when the message itself is not loaded.
    const bool quoted = markQuotesDeleted(current->messages, messageId);
    const auto found = std::ranges::find(current->messages, messageId, &ChatTimelineItem::id);
    // When the message is not loaded, the timeline is published only if a quote changed. The
    // threads list is refreshed either way, as it may show a message this timeline does not hold.
    if (found == current->messages.end()) {
        if (quoted)
            publishTimeline(std::move(*current));
        refreshAllThreadsSoon(ref().container());
        return;
    }
    *found = found->copyWith({.message = found->message().deleted(),
                              .clearErrorMessage = true,
                              .animateEntrance = false});
    current->messages = mergeItems(std::move(current->messages));
    // Kept before the state is moved into publishTimeline(), because the threads list is synced
    // from it afterwards.
    const QList<ChatTimelineItem> items = current->messages;
    publishTimeline(std::move(*current));
    syncVisibleMessages(items, true);
}

void ConversationChatNotifier::playIncomingReactionAddedFeedback(const ChatRealtimeEvent &event)
{
    if (!event.actorUserId || !mounted())
        return;
    // The user's own reactions stay silent. While the user is not loaded the actor cannot be
    // compared, and the feedback plays.
    const auto user = loadedValue(ref().read(userMeProvider));
    if (user && *user && (*user)->id() == *event.actorUserId)
        return;
    ref().read(appSoundEffectsProvider)->playMessageSent();
    ref().read(hapticsProvider)->selectionClick();
}

QCoro::Task<> ConversationChatNotifier::markReadFromRealtimeIfActive()
{
    // Being subscribed is not enough to count as reading: the conversation must also be the active
    // one.
    if (!mounted() || ref().read(activeConversationIdProvider) != m_target.conversationId)
        co_return;
    auto read = markReadSilently();
    co_await read;
}

} // namespace melodeck
