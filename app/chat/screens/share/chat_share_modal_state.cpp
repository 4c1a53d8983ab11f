/*
 * Backs a modal that lists conversations and remembers the one picked to receive a shared
 * attachment. Once attached, it subscribes to the chat sources and asks for a full reload after
 * the frame. Phase, rows and error text are computed from the providers at each read, so the view
 * needs only the change signal to catch up. Source changes reach that signal through a coalesced
 * call, while setting the attachment, picking and going back emit it directly. The selection is a
 * map copied from the found summary and held until another pick or a step back.
 */
#include "chat/screens/share/chat_share_modal_state.h"

#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/chat_screens_overrides.h"
#include "chat/screens/texts/chat_screen_texts.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "core/date_formatting.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/library/library_view_host.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString shareTitle(const QString &title)
{
    return title.trimmed().isEmpty() ? Tr::t(u"chat.title"_s) : title.trimmed();
}

// Tries the last message's trimmed preview, then a fixed text for direct and organisation
// conversations. A preview of blanks counts as none, so such a message still gets the fallback.
QString threadSubtitle(const ConversationSummaryResponse &summary, const QDateTime &now)
{
    if (summary.lastMessage()) {
        const QString preview = summary.lastMessage()->contentPreview.trimmed();
        if (!preview.isEmpty())
            return preview;
    }
    switch (summary.type()) {
    case ConversationType::dm:
        return Tr::t(u"chat.direct_message"_s);
    case ConversationType::org:
        return Tr::t(u"chat.org_thread_subtitle"_s);
    case ConversationType::setlist:
        break;
    }
    // Reached by set lists without a preview. `rows()` passes `now` in local time, so the activity
    // time is turned to local time too and both are on the same clock.
    return toHumanReadableDate(summary.lastActivityAt().toDateTime().toLocalTime(), now,
                               Translator::instance().intlLocaleName(), appTextLookup());
}

// The pointer is taken by value, so the coroutine keeps its own copy and finds it null if the
// container is already gone.
QCoro::Task<> refreshAllThreads(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return;
    auto refreshing = container->notifier(conversationThreadsProvider).refreshAll();
    co_await refreshing;
}

QCoro::Task<> showModal(QPointer<ProviderContainer> container, QVariantMap properties)
{
    if (!container)
        co_return;
    auto showing = showDialogOnRootNavigator(*container, chatScreenUrl(u"ChatShareModal"_s),
                                             std::move(properties));
    co_await showing;
}

} // namespace

void showChatShareModal(ProviderContainer &container,
                        const ConversationMessageAttachment &attachment)
{
    // Nobody waits for the dialog to close: the task object goes at the end of this function and
    // the QCoro coroutine runs on by itself.
    auto showing = showModal(&container, {{u"attachment"_s, QVariant::fromValue(attachment)}});
    static_cast<void>(showing);
}

ChatShareModalState::ChatShareModalState(QObject *parent) : ScreenState(parent) {}

// Needs `registry()` to be set. Without it the getters answer with "loading", no rows and an empty
// error message.
void ChatShareModalState::attached()
{
    m_subscriptions = listenToChatSources(*registry(), [this] { m_changedLater.request(); });
    auto alive = aliveGuard();
    // Every kind of conversation, freshly loaded.
    registry()->scheduler().afterFrame([this, alive] {
        // The modal can be closed before the frame ends, so this is tested before `registry()` is
        // called through `this`.
        if (!alive)
            return;
        auto refreshing = refreshAllThreads(registry());
        static_cast<void>(refreshing);
    });
    Q_EMIT changed();
}

QVariant ChatShareModalState::attachment() const
{
    return m_attachment ? QVariant::fromValue(*m_attachment) : QVariant();
}

void ChatShareModalState::setAttachment(const QVariant &attachment)
{
    // An invalid value, or one of another type that cannot be converted, clears the attachment.
    m_attachment = attachment.canConvert<ConversationMessageAttachment>() && attachment.isValid()
                       ? std::optional(attachment.value<ConversationMessageAttachment>())
                       : std::nullopt;
    Q_EMIT changed();
}

QString ChatShareModalState::phase() const
{
    return registry() ? chatThreadsPhase(*registry()) : u"loading"_s;
}

QString ChatShareModalState::errorMessage() const
{
    return registry() ? chatThreadsErrorMessage(*registry()) : QString();
}

bool ChatShareModalState::loadingMore() const
{
    if (!registry())
        return false;
    // Without a value to look at this is false, so a first load shows in `phase()` alone.
    const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
    return threads && threads->isLoadingMore;
}

QVariantList ChatShareModalState::rows() const
{
    if (!registry())
        return {};
    const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
    if (!threads)
        return {};
    // One context serves all rows, so they share the same `now`. The `false` asks for set dates in
    // local time.
    const ChatThreadRowContext context = chatThreadRowContext(*registry(), false);
    QVariantList rows;
    for (const ConversationSummaryResponse &summary : threads->conversations)
        rows.append(QVariantMap{{u"id"_s, summary.conversationId()},
                                {u"title"_s, shareTitle(summary.title())},
                                {u"subtitle"_s, threadSubtitle(summary, context.now.toLocalTime())},
                                {u"avatar"_s, chatThreadAvatar(summary, context)}});
    return rows;
}

QString ChatShareModalState::title() const
{
    return m_selected.isEmpty() ? Tr::t(u"chat.share_to_chat"_s)
                                : m_selected.value(u"title"_s).toString();
}

void ChatShareModalState::selectThread(qint64 conversationId)
{
    if (!registry())
        return;
    // An unknown id leaves the former selection in place and sends no signal.
    const auto summary = findChatThread(*registry(), conversationId);
    if (!summary)
        return;
    // A snapshot: later changes to the conversation do not reach it until it is picked again.
    m_selected = {{u"conversationId"_s, summary->conversationId()},
                  {u"title"_s, shareTitle(summary->title())},
                  {u"target"_s, chatTargetMap(*summary)},
                  {u"dmAvailability"_s, dmAvailabilityMap(summary->dmAvailability())}};
    Q_EMIT changed();
}

void ChatShareModalState::back()
{
    // The empty map also brings `title()` back to the share text; the attachment stays staged for
    // the next pick.
    m_selected.clear();
    Q_EMIT changed();
}

void ChatShareModalState::handleScroll(double offset, double maxExtent)
{
    // With an extent of 1000 the next page is asked for from offset 720 on.
    if (registry())
        loadMoreThreadsNearEnd(*registry(), offset, maxExtent, 280);
}

} // namespace melodeck
