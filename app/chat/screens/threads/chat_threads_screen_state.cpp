/*
 * Runs the conversation list screen, from counting itself as an open inbox to handing out the
 * properties of the next page. Attaching posts the inbox entry, plans a refresh after the frame,
 * subscribes to the chat sources and builds the first rows. From then on each source change goes
 * through `update`, which stores new rows before it signals. An attachment given before the start
 * is handed to the first conversation page opened, existing or new, and is then gone.
 */
#include "chat/screens/threads/chat_threads_screen_state.h"

#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "shell/ports/chat_screens_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QCoro::Task<> refreshThreads(QPointer<ProviderContainer> container)
{
    // A null container ends the coroutine at once, so `refresh()` can pass `registry()` on
    // unchecked.
    if (!container)
        co_return;
    auto refreshing = container->notifier(conversationThreadsProvider).refresh();
    co_await refreshing;
}

} // namespace

ChatThreadsScreenState::ChatThreadsScreenState(QObject *parent) : ScreenState(parent) {}

ChatThreadsScreenState::~ChatThreadsScreenState()
{
    // Only a count this screen took is given back: one closed before its first turn never
    // entered, and leaving then would lower a count that another inbox holds.
    if (!m_entered || !registry())
        return;
    // The posted call runs after this object is gone, so it captures a copy of the guarded pointer
    // and not `this`.
    QPointer<ActiveChatInboxNotifier> inbox = m_inbox;
    registry()->scheduler().post([inbox] {
        if (inbox)
            inbox->leave();
    });
}

void ChatThreadsScreenState::attached()
{
    m_inbox = &registry()->notifier(activeChatInboxProvider);
    auto alive = aliveGuard();
    registry()->scheduler().post([this, alive] {
        // `alive` is tested first because `m_inbox` is itself a member of the screen that may be
        // gone.
        if (!alive || !m_inbox)
            return;
        // The flag is set in the same turn as the entry, so the destructor can match each
        // `enter()` with one `leave()`.
        m_inbox->enter();
        m_entered = true;
    });
    registry()->scheduler().afterFrame([this, alive] {
        if (!alive || !registry())
            return;
        registry()->read(conversationThreadsProvider);
        refresh();
    });
    // The list calls back on changes of the user, organisations and set lists too, since names,
    // initials and set dates in the rows depend on them.
    m_subscriptions = listenToChatSources(*registry(), [this] { update(); });
    update();
}

QVariant ChatThreadsScreenState::initialAttachment() const
{
    return m_attachment ? QVariant::fromValue(*m_attachment) : QVariant();
}

void ChatThreadsScreenState::setInitialAttachment(const QVariant &attachment)
{
    // Taken over once, when the screen starts.
    if (registry())
        return;
    // A value that is invalid or cannot be converted counts as no attachment.
    m_attachment = attachment.canConvert<ConversationMessageAttachment>() && attachment.isValid()
                       ? std::optional(attachment.value<ConversationMessageAttachment>())
                       : std::nullopt;
}

std::optional<ConversationMessageAttachment> ChatThreadsScreenState::takeInitialAttachment()
{
    // Returns the attachment and empties the member in one step, so a second page opened from here
    // does not carry it again.
    return std::exchange(m_attachment, std::nullopt);
}

QString ChatThreadsScreenState::phase() const
{
    return registry() ? chatThreadsPhase(*registry()) : u"loading"_s;
}

QString ChatThreadsScreenState::errorMessage() const
{
    return registry() ? chatThreadsErrorMessage(*registry()) : QString();
}

bool ChatThreadsScreenState::loadingMore() const
{
    if (!registry())
        return false;
    const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
    return threads && threads->isLoadingMore;
}

void ChatThreadsScreenState::update()
{
    if (registry()) {
        // Without a threads value the list is emptied. With one, the builder reuses unchanged
        // rows, which keeps frequent source changes cheap. When there is no registry the old rows
        // stay and the signal still goes out.
        const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
        m_rows = threads ? m_rowBuilder.rows(threads->conversations,
                                             chatThreadRowContext(*registry(), false))
                         : QVariantList();
    }
    Q_EMIT changed();
}

QVariantMap ChatThreadsScreenState::threadScreenProperties(qint64 conversationId)
{
    if (!registry())
        return {};
    const auto summary = findChatThread(*registry(), conversationId);
    if (!summary)
        return {};
    // Taken only once the conversation is found: an unknown id returns above and leaves the
    // attachment for the next choice.
    const std::optional<ConversationMessageAttachment> attachment = takeInitialAttachment();
    QVariantMap properties =
        conversationScreenProperties(*summary, summary->title(), attachment, true);
    // An item being shared stays on the phone's page it was staged on.
    if (!attachment)
        properties.insert(u"routeName"_s, chatConversationRouteName(conversationId));
    return properties;
}

QVariantMap ChatThreadsScreenState::newConversationProperties()
{
    // A thread opened after this gets no attachment. When there is none, the key is still present
    // with an invalid value, which QML sees as undefined.
    const auto attachment = takeInitialAttachment();
    return {{u"initialAttachment"_s, attachment ? QVariant::fromValue(*attachment) : QVariant()}};
}

void ChatThreadsScreenState::newConversationClosed()
{
    // A conversation may have been started meanwhile, so the list is asked for again.
    refresh();
}

void ChatThreadsScreenState::refresh()
{
    auto refreshing = refreshThreads(registry());
    static_cast<void>(refreshing);
}

void ChatThreadsScreenState::retry()
{
    // Acts on the provider itself through the container, whereas `refresh()` goes through its
    // notifier.
    if (registry())
        registry()->invalidate(conversationThreadsProvider);
}

void ChatThreadsScreenState::handleScroll(double offset, double maxExtent)
{
    // With an extent of 1000 the next page is asked for from offset 640 on.
    if (registry())
        loadMoreThreadsNearEnd(*registry(), offset, maxExtent, 360);
}

} // namespace melodeck
