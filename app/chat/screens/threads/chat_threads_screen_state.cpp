#include "chat/screens/threads/chat_threads_screen_state.h"

#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QCoro::Task<> refreshThreads(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return;
    auto refreshing = container->notifier(conversationThreadsProvider).refresh();
    co_await refreshing;
}

} // namespace

ChatThreadsScreenState::ChatThreadsScreenState(QObject *parent) : QObject(parent)
{
    connect(&Translator::instance(), &Translator::localeChanged, this,
            &ChatThreadsScreenState::update);
}

ChatThreadsScreenState::~ChatThreadsScreenState()
{
    *m_alive = false;
    // Only a count this screen took is given back: one closed before its first turn never
    // entered, and leaving then would lower a count that another inbox holds.
    if (!m_entered || !m_container)
        return;
    QPointer<ActiveChatInboxNotifier> inbox = m_inbox;
    m_container->scheduler().post([inbox] {
        if (inbox)
            inbox->leave();
    });
}

void ChatThreadsScreenState::componentComplete()
{
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        start(*container);
}

void ChatThreadsScreenState::start(ProviderContainer &container)
{
    m_container = &container;
    m_inbox = &container.notifier(activeChatInboxProvider);
    std::weak_ptr<bool> alive = m_alive;
    container.scheduler().post([this, alive] {
        const auto shown = alive.lock();
        if (!shown || !*shown || !m_inbox)
            return;
        m_inbox->enter();
        m_entered = true;
    });
    container.scheduler().afterFrame([this, alive] {
        const auto shown = alive.lock();
        if (!shown || !*shown || !m_container)
            return;
        m_container->read(conversationThreadsProvider);
        refresh();
    });
    m_subscriptions = listenToChatSources(container, [this] { update(); });
    update();
}

QVariant ChatThreadsScreenState::initialAttachment() const
{
    return m_attachment ? QVariant::fromValue(*m_attachment) : QVariant();
}

void ChatThreadsScreenState::setInitialAttachment(const QVariant &attachment)
{
    // Taken over once, when the screen starts.
    if (m_container)
        return;
    m_attachment = attachment.canConvert<ConversationMessageAttachment>() && attachment.isValid()
                       ? std::optional(attachment.value<ConversationMessageAttachment>())
                       : std::nullopt;
}

std::optional<ConversationMessageAttachment> ChatThreadsScreenState::takeInitialAttachment()
{
    return std::exchange(m_attachment, std::nullopt);
}

QString ChatThreadsScreenState::phase() const
{
    return m_container ? chatThreadsPhase(*m_container) : u"loading"_s;
}

QString ChatThreadsScreenState::errorMessage() const
{
    return m_container ? chatThreadsErrorMessage(*m_container) : QString();
}

bool ChatThreadsScreenState::loadingMore() const
{
    if (!m_container)
        return false;
    const auto threads = m_container->read(conversationThreadsProvider).valueOrNull();
    return threads && threads->isLoadingMore;
}

void ChatThreadsScreenState::update()
{
    if (m_container) {
        const auto threads = m_container->read(conversationThreadsProvider).valueOrNull();
        m_rows = threads ? m_rowBuilder.rows(threads->conversations,
                                             chatThreadRowContext(*m_container, false))
                         : QVariantList();
    }
    Q_EMIT changed();
}

QVariantMap ChatThreadsScreenState::threadScreenProperties(qint64 conversationId)
{
    if (!m_container)
        return {};
    const auto summary = findChatThread(*m_container, conversationId);
    if (!summary)
        return {};
    return conversationScreenProperties(*summary, summary->title(), takeInitialAttachment(), true);
}

QVariantMap ChatThreadsScreenState::newConversationProperties()
{
    const auto attachment = takeInitialAttachment();
    return {{u"initialAttachment"_s, attachment ? QVariant::fromValue(*attachment) : QVariant()}};
}

void ChatThreadsScreenState::newConversationClosed()
{
    if (*m_alive)
        refresh();
}

void ChatThreadsScreenState::refresh()
{
    auto refreshing = refreshThreads(m_container);
    static_cast<void>(refreshing);
}

void ChatThreadsScreenState::retry()
{
    if (m_container)
        m_container->invalidate(conversationThreadsProvider);
}

void ChatThreadsScreenState::handleScroll(double offset, double maxExtent)
{
    if (m_container)
        loadMoreThreadsNearEnd(*m_container, offset, maxExtent, 360);
}

} // namespace melodeck
