/*
 * Joins a conversation's timeline holder, found in the registry under the panel's target, to the
 * properties and signals QML binds to. Attaching subscribes to the holder, and each timeline
 * update passes through `listenChat`, which settles the reply, the unseen keys and the scrolling
 * before it fills the rows and tells the view. Being active is a separate state: it is entered a
 * frame late, left at once, and guarded by a generation number against tasks still queued. The
 * target must be set before the panel is attached, since the subscription is made for it then.
 */
#include "chat/conversation/panel/conversation_chat_panel_state.h"

#include "chat/conversation/composer/composer_rules.h"
#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/panel/composer_draft_carry.h"
#include "chat/conversation/text/chat_emoji.h"
#include "chat/ports/chat_setlists_port.h"
#include "chat/providers/conversation_chat_provider.h"
#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/utils/chat_system_event_text.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/auth/application/user_me_notifier.h"
#include "haptics/haptics.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Gives nothing for a missing value, for text that is no number and for ids below 1: "12" gives
// 12, while "0", "abc" and an invalid variant give nullopt.
std::optional<qint64> positiveId(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && id > 0 ? std::optional(id) : std::nullopt;
}

// A deleted message's content is swapped for the translated notice here, so a language switch has
// to announce the maps built from it again.
QVariantMap messageMap(const ChatTimelineMessageResponse &message)
{
    return {
        {u"id"_s, message.id()},
        {u"content"_s, message.isDeleted() ? Tr::t(u"chat.deleted_message"_s) : message.content()},
        {u"senderName"_s, message.sender().displayName()}};
}

} // namespace

ConversationChatPanelState::ConversationChatPanelState(QObject *parent) : ScreenState(parent) {}

void ConversationChatPanelState::languageSwitched()
{
    // After the switch has run its course: the texts' getters read the timeline, which the
    // switch may still be rebuilding.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT timelineChanged();
            Q_EMIT composerChanged();
        },
        Qt::QueuedConnection);
}

ConversationChatPanelState::~ConversationChatPanelState()
{
    // A panel can be destroyed while still active. The holder counts its views, so this one is
    // taken off here; when `setActive(false)` has already done so, `m_activated` is null and the
    // call does nothing.
    if (isAttached()) {
        deactivateRealtime();
        scheduleClearActiveChatIds();
    }
}

void ConversationChatPanelState::attached()
{
    // The rows come before `watchChat`, which may deliver a loaded timeline at once: `syncRows`
    // returns without effect while there is no model.
    m_rows = std::make_unique<ChatMessageRowsModel>(registry()->clock());
    m_drafts = registry()->read(composerDraftCarryProvider);
    m_drafts->track(this);
    // Staged before the carried draft is taken a frame later, so an attachment the host shares now
    // wins over one carried from the previous panel, unless a carried edit is resumed.
    applyInitialAttachment();
    m_activeIds = &registry()->notifier(activeConversationIdProvider);
    watchChat();
    // `effectiveDmAvailability` looks into both of these providers, so a change in either can
    // change the read-only answer.
    const auto followReadOnly = [this](const auto &, const auto &) { emit readOnlyChanged(); };
    listen(conversationThreadsProvider, followReadOnly);
    listen(conversationResolutionProvider, followReadOnly);
    // The rows are given the current user's id, so they are set again when the user loads or
    // changes.
    listen(userMeProvider, [this](const auto &, const auto &) { syncRows(); });
    emit timelineChanged();
    // The draft is put back before the chat is activated. `m_active` is read when the task runs,
    // so a panel switched off within the frame stays inactive.
    afterFrame([this] {
        takeCarriedDraft();
        if (m_active)
            activateChat();
    });
}

void ConversationChatPanelState::takeCarriedDraft()
{
    if (std::optional<ComposerDraft> carried = m_drafts->take(m_target.conversationId)) {
        // An edit is resumed only in an untouched composer. If the user has already typed or
        // chosen a reply, the carried text is joined to theirs as plain text and the edit's
        // message is dropped, so a new message can't turn into an edit of an old one.
        if (carried->editing && !m_editing && !m_replyingTo && m_composerText.isEmpty()) {
            m_editing = carried->editing;
            m_pendingAttachment.reset();
            replaceComposerText(carried->text);
        } else {
            replaceComposerText(m_composerText.isEmpty()
                                    ? carried->text
                                    : restoredDraftText(carried->text, m_composerText));
            // The reply and the attachment are each filled in only where the composer has none,
            // and never beside an edit already begun.
            if (!m_replyingTo && !m_editing)
                m_replyingTo = carried->replyingTo;
            if (!m_pendingAttachment && !m_editing)
                m_pendingAttachment = carried->attachment;
            emit composerChanged();
        }
    }
    // From now on what this panel holds is the conversation's draft, not one carried before.
    connect(this, &ConversationChatPanelState::composerChanged, this,
            [this] { m_drafts->forget(m_target.conversationId); });
}

// While an edit is on its way, its text and its message are left out, so the next panel doesn't
// offer the same edit again. The reply and the attachment still count as unsent.
ComposerDraft ConversationChatPanelState::draft() const
{
    if (m_editInFlight)
        return {QString(), std::nullopt, m_replyingTo, m_pendingAttachment};
    return {m_composerText, m_editing, m_replyingTo, m_pendingAttachment};
}

// The task may outlive the panel in the scheduler's queue, so it is dropped once the guard says
// the panel is gone. Without a registry it is not queued at all.
void ConversationChatPanelState::afterFrame(std::function<void()> task)
{
    if (!registry())
        return;
    auto alive = aliveGuard();
    registry()->scheduler().afterFrame([alive, task = std::move(task)] {
        if (alive)
            task();
    });
}

std::shared_ptr<Haptics> ConversationChatPanelState::containerHaptics() const
{
    return registry()->read(hapticsProvider);
}

// Inputs.

void ConversationChatPanelState::setTarget(ConversationChatTarget target)
{
    // Fixed for the panel's life.
    if (m_targetSet)
        return;
    // The chat provider is looked up by target, and `watchChat` subscribes once. A target changed
    // later would leave the panel listening to one timeline and acting on another.
    m_targetSet = true;
    m_target = std::move(target);
    emit targetChanged();
}

// Ids that are not set go out as invalid variants, which `setTargetMap` reads back as absent.
QVariantMap ConversationChatPanelState::targetMap() const
{
    return {{u"conversationId"_s, m_target.conversationId},
            {u"type"_s, conversationTypeApiValue(m_target.type)},
            {u"setlistId"_s, m_target.setlistId ? QVariant(*m_target.setlistId) : QVariant()},
            {u"organizationId"_s,
             m_target.organizationId ? QVariant(*m_target.organizationId) : QVariant()}};
}

void ConversationChatPanelState::setTargetMap(const QVariantMap &target)
{
    setTarget({target.value(u"conversationId"_s).toLongLong(),
               conversationTypeFromString(target.value(u"type"_s).toString()),
               positiveId(target.value(u"setlistId"_s)),
               positiveId(target.value(u"organizationId"_s))});
}

QVariantMap ConversationChatPanelState::dmAvailabilityMap() const
{
    return {{u"isAvailable"_s, m_dmAvailability.isAvailable}};
}

void ConversationChatPanelState::setDmAvailabilityMap(const QVariantMap &availability)
{
    // A map without `isAvailable` counts as available, and the reason is read only when the value
    // is false.
    const bool available = availability.value(u"isAvailable"_s, true).toBool();
    setDmAvailability(available
                          ? DmAvailabilityResponse::available()
                          : DmAvailabilityResponse::unavailable(dmAvailabilityReasonFromString(
                                availability.value(u"reason"_s).toString())));
}

void ConversationChatPanelState::setDmAvailability(DmAvailabilityResponse availability)
{
    if (m_dmAvailability == availability)
        return;
    // Both signals are needed: `readOnly` and its message notify through the first, while
    // `canSend` and the status line, which also depend on availability, notify through the second.
    m_dmAvailability = std::move(availability);
    emit readOnlyChanged();
    emit composerChanged();
}

void ConversationChatPanelState::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (!isAttached())
        return;
    if (active) {
        // The state is tested again after the frame, so switching on and off within one frame
        // activates nothing.
        afterFrame([this] {
            if (m_active)
                activateChat();
        });
    } else {
        deactivateRealtime();
        scheduleClearActiveChatIds();
    }
}

QVariant ConversationChatPanelState::initialAttachment() const
{
    return m_initialAttachment ? QVariant::fromValue(*m_initialAttachment) : QVariant();
}

// An invalid or foreign variant clears the initial attachment. One already staged in the composer
// stays there, since `applyInitialAttachment` does nothing without a value.
void ConversationChatPanelState::setInitialAttachment(const QVariant &attachment)
{
    setInitialAttachment(attachment.canConvert<ConversationMessageAttachment>() &&
                                 attachment.isValid()
                             ? std::optional(attachment.value<ConversationMessageAttachment>())
                             : std::nullopt);
}

void ConversationChatPanelState::setInitialAttachment(
    std::optional<ConversationMessageAttachment> attachment)
{
    m_initialAttachment = std::move(attachment);
    emit initialAttachmentChanged();
    if (isAttached())
        applyInitialAttachment();
}

void ConversationChatPanelState::applyInitialAttachment()
{
    if (!m_initialAttachment)
        return;
    // The key of the last applied attachment is remembered, so the host setting the same one again
    // doesn't bring it back after the user has removed it. The key is stored before the signals,
    // which may lead the host to set the property again.
    const QString key = initialAttachmentKey(*m_initialAttachment);
    if (m_lastInitialAttachmentKey == key)
        return;
    m_lastInitialAttachmentKey = key;
    m_pendingAttachment = m_initialAttachment;
    emit composerChanged();
    emit initialAttachmentApplied();
}

// Lifecycle.

ConversationChatNotifier *ConversationChatPanelState::chat() const
{
    return registry() ? &registry()->notifier(conversationChatProvider(m_target)) : nullptr;
}

void ConversationChatPanelState::activateChat()
{
    if (!registry())
        return;
    // Makes any clearing still queued out of date. If deactivation queued one as generation 5 and
    // the panel is activated again first, the number is 6 when the task runs, and the active
    // conversation stays set.
    ++m_activationGeneration;
    // The number returned identifies this setting; `scheduleClearActiveChatIds` hands it back when
    // it asks for the clearing.
    if (m_activeIds)
        m_activeSetting = m_activeIds->set(m_target.conversationId);
    ConversationChatNotifier *holder = chat();
    // Once per view: the holder counts its views.
    if (m_activated != holder) {
        // A rebuilt provider gives another holder. The former one, if it still exists, loses this
        // view before the new one gains it.
        deactivateRealtime();
        m_activated = holder;
        holder->activateRealtime();
    }
    const auto resolver = registry()->read(conversationResolverProvider);
    // The coroutine captures nothing and takes its values as parameters, which are copied into its
    // frame; captures would be gone with the lambda when it resumes after the wait.
    auto summary = [](std::shared_ptr<ConversationResolver> resolver, qint64 id) -> QCoro::Task<> {
        try {
            auto refreshing = resolver->refreshById(id);
            co_await refreshing;
        } catch (...) {
            // The summary refresh on activation is best effort.
        }
    };
    auto refreshing = summary(resolver, m_target.conversationId);
    // A QCoro task starts when called and runs on after its handle is dropped, so nothing here
    // waits for it.
    static_cast<void>(refreshing);
    // Only a timeline that already has a value and isn't loading is refreshed, so opening a chat
    // doesn't add a second request to its first load.
    if (holder->state().hasValue() && !holder->state().isLoading()) {
        auto refresh = holder->refresh();
        static_cast<void>(refresh);
    }
    markRead();
}

void ConversationChatPanelState::deactivateRealtime()
{
    if (m_activated)
        m_activated->deactivateRealtime();
    // Clearing the pointer keeps activations and deactivations in pairs: a second call finds
    // nothing to take off.
    m_activated.clear();
}

void ConversationChatPanelState::scheduleClearActiveChatIds()
{
    if (!registry())
        return;
    // Everything the task needs is copied here, because it must also run after the panel is
    // destroyed.
    const int generation = ++m_activationGeneration;
    const qint64 conversationId = m_target.conversationId;
    const QPointer<ActiveConversationIdNotifier> ids = m_activeIds;
    const int setting = m_activeSetting;
    auto alive = aliveGuard();
    const QPointer<ConversationChatPanelState> self(this);
    registry()->scheduler().post([alive, self, generation, conversationId, ids, setting] {
        // Only a living panel can have been activated again, so the generation is compared only
        // then. For a destroyed panel the clearing goes ahead.
        if (alive && self && self->m_activationGeneration != generation)
            return;
        if (ids)
            ids->clearIfSetBy(conversationId, setting);
    });
}

void ConversationChatPanelState::markRead()
{
    if (ConversationChatNotifier *holder = chat()) {
        auto reading = holder->markRead();
        static_cast<void>(reading);
    }
}

void ConversationChatPanelState::handleChatAccessRevoked()
{
    if (m_revocationHandled)
        return;
    // Each later update of a revoked chat comes here again; the flag lets the host hear of it
    // once. The signal waits for the next frame, so the host doesn't act on it inside the
    // provider's notification.
    m_revocationHandled = true;
    afterFrame([this] { emit accessRevoked(); });
}

bool ConversationChatPanelState::revokedBySetlists() const
{
    if (!registry())
        return false;
    const ChatSetlistsPort port = registry()->read(chatSetlistsPortProvider);
    // `isChatRevoked` is a callable that may be unset; the chat then counts as not revoked by
    // setlists.
    return port.isChatRevoked && port.isChatRevoked(*registry(), m_target.setlistId,
                                                    std::optional(m_target.conversationId));
}

std::optional<AsyncValue<ChatTimelineState>> ConversationChatPanelState::timelineValue() const
{
    if (!registry())
        return std::nullopt;
    return registry()->read(conversationChatProvider(m_target));
}

void ConversationChatPanelState::watchChat()
{
    m_chatSubscription = registry()->listen(
        conversationChatProvider(m_target),
        [this](const std::optional<AsyncValue<ChatTimelineState>> &previous,
               const AsyncValue<ChatTimelineState> &next) { listenChat(previous, next); });
    // The current value is handed over without a previous one, so a timeline loaded earlier fills
    // the rows, yet none of its messages is taken for a new arrival.
    const std::optional<AsyncValue<ChatTimelineState>> current = timelineValue();
    if (current)
        listenChat(std::nullopt, *current);
}

void ConversationChatPanelState::invalidateChat()
{
    if (registry())
        registry()->invalidate(conversationChatProvider(m_target));
}

void ConversationChatPanelState::listenChat(
    const std::optional<AsyncValue<ChatTimelineState>> &previous,
    const AsyncValue<ChatTimelineState> &next)
{
    // A state without a value counts as an empty list on either side. With nothing before, no
    // message is news; with nothing now, an active panel's unseen keys all drop out below.
    const QList<ChatTimelineItem> before =
        previous && previous->hasValue() ? previous->value().messages : QList<ChatTimelineItem>();
    const QList<ChatTimelineItem> items =
        next.hasValue() ? next.value().messages : QList<ChatTimelineItem>();
    // The message being answered goes as its row goes: a deletion elsewhere leaves no text of it
    // in the banner.
    if (m_replyingTo && !m_replyingTo->isDeleted()) {
        // The reply is replaced by its deleted form, not removed, so the banner shows the deletion
        // notice. A reply whose message is not among the loaded items is left as it was.
        const auto found = std::ranges::find(items, m_replyingTo->id(), &ChatTimelineItem::id);
        if (found != items.cend() && found->message().isDeleted())
            m_replyingTo = found->message();
    }
    const auto publish = [this] {
        syncRows();
        emit timelineChanged();
        emit composerChanged();
    };
    // Revocation ends the update before any scrolling, vibration or unseen count, but the rows are
    // still brought up to date.
    if ((next.hasValue() && next.value().isAccessRevoked) || revokedBySetlists()) {
        publish();
        handleChatAccessRevoked();
        return;
    }
    if (next.hasValue() && !m_initialScrollDone && !items.isEmpty()) {
        m_initialScrollDone = true;
        scrollToBottom(false);
    }
    if (!m_active) {
        m_lastItemCount = items.size();
        publish();
        return;
    }
    QSet<QString> keys;
    keys.reserve(items.size());
    for (const ChatTimelineItem &item : items)
        keys.insert(item.stableKey());
    const qsizetype unseenBefore = m_unseenKeys.size();
    // Keys whose rows have left the timeline are dropped, so the count never includes a message
    // that can't be scrolled to.
    m_unseenKeys.removeIf([&](const QString &key) { return !keys.contains(key); });

    QSet<QString> previousKeys;
    previousKeys.reserve(before.size());
    for (const ChatTimelineItem &item : before)
        previousKeys.insert(item.stableKey());
    QList<ChatTimelineItem> added;
    for (const ChatTimelineItem &item : items) {
        if (!previousKeys.contains(item.stableKey()))
            added.append(item);
    }
    const std::optional<qint64> me = currentUserId();
    if (!added.isEmpty() && !before.isEmpty()) {
        // Read before any scroll is asked for, so it tells where the user was when the messages
        // came.
        const bool nearBottom = isNearBottom();
        bool localPending = false;
        for (const ChatTimelineItem &item : added) {
            // A negative id or a failed delivery marks a message of the user's own that the server
            // hasn't taken. It brings the view to the bottom even if the user had scrolled up.
            if (item.id() < 0 || item.deliveryState() == ChatMessageDeliveryState::failed)
                localPending = true;
        }
        if (me) {
            // Compared with the newest time already shown, so an older page doesn't vibrate: with
            // 10:05 as the newest, a loaded message of 9:40 is passed over and one of 10:06 is
            // felt. The break gives one impact for a whole batch.
            ChatInstant newest = before.first().message().createdAt();
            for (const ChatTimelineItem &item : before)
                newest = std::max(newest, item.message().createdAt());
            for (const ChatTimelineItem &item : added) {
                if (item.id() >= 0 && !item.message().isDeleted() &&
                    item.message().sender().id != *me && item.message().createdAt() > newest) {
                    registry()->read(hapticsProvider)->mediumImpact();
                    break;
                }
            }
        }
        if (nearBottom || localPending) {
            m_unseenKeys.clear();
            // `m_lastItemCount` still holds the count of the update before, as it is written only
            // further down; a list that was empty then jumps without animation.
            scrollToBottom(m_lastItemCount != 0);
        } else {
            for (const ChatTimelineItem &item : added) {
                if (item.id() >= 0 && (!me || item.message().sender().id != *me))
                    m_unseenKeys.insert(item.stableKey());
            }
        }
    }
    m_lastItemCount = items.size();
    // Published only after the unseen keys are settled, because `syncRows` passes them to the
    // rows.
    publish();
    // The size alone can hide a change: one key leaving as another arrives keeps the count at 3
    // with different keys.
    if (m_unseenKeys.size() != unseenBefore || !added.isEmpty())
        emit unseenChanged();
}

void ConversationChatPanelState::syncRows()
{
    if (!m_rows)
        return;
    // Without a value the model keeps its last rows, so a reload or a failure doesn't empty the
    // list.
    const std::optional<AsyncValue<ChatTimelineState>> value = timelineValue();
    if (!value || !value->hasValue())
        return;
    const ChatTimelineState &timeline = value->value();
    m_rows->setTimeline(timeline.messages, timeline.isLoadingMore, currentUserId(), m_unseenKeys);
    emit rowsChanged();
}

std::optional<qint64> ConversationChatPanelState::currentUserId() const
{
    if (!registry())
        return std::nullopt;
    const auto me = registry()->read(userMeProvider);
    // The user state may have loaded and still hold no user, so both are tested.
    if (me.hasValue() && me.value())
        return me.value()->id();
    return std::nullopt;
}

// What the area shows.

QString ConversationChatPanelState::phase() const
{
    const std::optional<AsyncValue<ChatTimelineState>> value = timelineValue();
    if (!value)
        return u"loading"_s;
    // Tested before the value, so a state holding both an error and data is shown as an error.
    if (value->hasError())
        return u"error"_s;
    if (value->hasValue())
        return u"data"_s;
    return u"loading"_s;
}

QString ConversationChatPanelState::errorMessage() const
{
    const std::optional<AsyncValue<ChatTimelineState>> value = timelineValue();
    if (!value || !value->hasError())
        return {};
    return buildApiErrorMessage(value->error(), Tr::t(u"chat.load_error"_s), appTextLookup());
}

bool ConversationChatPanelState::hasData() const
{
    const auto value = timelineValue();
    return value && value->hasValue();
}

QString ConversationChatPanelState::unseenText() const
{
    const int count = unseenCount();
    // 99 is shown as "99" and 100 as "99+".
    return count > 99 ? u"99+"_s : QString::number(count);
}

// Scrolling.

void ConversationChatPanelState::handleScroll(double offset, double maxExtent)
{
    // Stored for an inactive panel too, so `isNearBottom` answers correctly once it is active
    // again.
    m_scrollOffset = offset;
    m_maxExtent = maxExtent;
    if (!m_active)
        return;
    // The offset grows away from the newest message. At 24 or less the unseen messages count as
    // seen; at 50 they stay counted, though `isNearBottom` already lets an arrival scroll the list
    // down.
    if (offset <= 24 && !m_unseenKeys.isEmpty()) {
        clearUnseen();
        markRead();
    }
    // The far end holds the oldest messages: with an extent of 2000, loading starts at offset
    // 1904. A list too short to scroll has an extent of 0 and asks for more as well.
    if (maxExtent - offset <= 96 && registry()) {
        // On the next turn: the scroll is reported while the list lays itself out, and the
        // older page's state must not change the panel's bindings in that update.
        auto alive = aliveGuard();
        registry()->scheduler().post([this, alive] {
            if (!alive)
                return;
            if (ConversationChatNotifier *holder = chat()) {
                auto older = [](QPointer<ConversationChatNotifier> holder) -> QCoro::Task<> {
                    try {
                        auto loading = holder->loadMore();
                        co_await loading;
                    } catch (...) {
                        // The holder keeps what it shows; the next scroll asks again.
                    }
                };
                auto loading = older(holder);
                static_cast<void>(loading);
            }
        });
    }
}

bool ConversationChatPanelState::isNearBottom() const
{
    // Before the list has reported a position it counts as being at the bottom, so early arrivals
    // scroll into view and aren't counted as unseen.
    if (!m_scrollOffset)
        return true;
    return !std::isnan(*m_scrollOffset) && *m_scrollOffset <= 96;
}

void ConversationChatPanelState::clearUnseen()
{
    if (m_unseenKeys.isEmpty())
        return;
    m_unseenKeys.clear();
    emit unseenChanged();
}

void ConversationChatPanelState::scrollToBottom(bool animated)
{
    if (!m_active)
        return;
    afterFrame([this, animated] {
        // Set without waiting for the list's own report, so a message arriving in between still
        // finds the view at the bottom.
        m_scrollOffset = 0;
        emit scrollToBottomRequested(animated);
    });
}

void ConversationChatPanelState::scrollToBottomAndMarkRead()
{
    clearUnseen();
    scrollToBottom(true);
    markRead();
}

// Read-only rule.

DmAvailabilityResponse ConversationChatPanelState::effectiveDmAvailability() const
{
    if (!registry())
        return m_dmAvailability;
    // The thread list is consulted only if it already exists, so asking about one chat doesn't
    // create it. After it come the resolved conversations, then the value the host gave.
    if (registry()->exists(conversationThreadsProvider)) {
        const auto threads = registry()->notifier(conversationThreadsProvider).loaded();
        if (const ConversationSummaryResponse *thread =
                threads ? threads->find(m_target.conversationId) : nullptr)
            return thread->dmAvailability();
    }
    if (const ConversationSummaryResponse *cached =
            registry()->read(conversationResolutionProvider).find(m_target.conversationId))
        return cached->dmAvailability();
    return m_dmAvailability;
}

DmChatAccessPolicy ConversationChatPanelState::accessPolicy() const
{
    return DmChatAccessPolicy::forConversation(effectiveDmAvailability(), m_target.type);
}

bool ConversationChatPanelState::isChatReadOnly() const
{
    return accessPolicy().isReadOnly;
}

QString ConversationChatPanelState::readOnlyMessage() const
{
    return isChatReadOnly() ? dmAvailabilityMessage(effectiveDmAvailability()) : QString();
}

// The composer's display.

void ConversationChatPanelState::setComposerText(const QString &text)
{
    // The limit counts graphemes, so an emoji made of several code points is kept or cut as a
    // whole.
    const QString limited = truncateToGraphemes(text, kComposerMaxCharacters);
    if (limited == m_composerText) {
        // At the limit, one more typed character is cut back to the text already held. Nothing
        // changes here, but the view shows the longer text, so it is told to take the panel's text
        // again, with the caret at its end.
        if (limited != text)
            emit composerTextReplaced(int(limited.size()));
        return;
    }
    m_composerText = limited;
    emit composerTextChanged();
    emit composerChanged();
    if (limited != text)
        emit composerTextReplaced(int(limited.size()));
}

QVariant ConversationChatPanelState::editingMessageValue() const
{
    return m_editing ? QVariant(messageMap(*m_editing)) : QVariant();
}

QVariant ConversationChatPanelState::replyingToValue() const
{
    return m_replyingTo ? QVariant(messageMap(*m_replyingTo)) : QVariant();
}

QVariant ConversationChatPanelState::pendingAttachmentValue() const
{
    // An edit only hides the staged attachment; it is still held and shows again if it is there
    // when the edit ends.
    if (!m_pendingAttachment || m_editing)
        return {};
    const QString title = m_pendingAttachment->title().trimmed();
    return QVariantMap{{u"label"_s, chatAttachmentTypeLabel(*m_pendingAttachment)},
                       {u"title"_s, title.isEmpty() ? Tr::t(u"chat.attachment_item"_s) : title},
                       {u"key"_s, initialAttachmentKey(*m_pendingAttachment)}};
}

QString ConversationChatPanelState::composerErrorText() const
{
    const auto value = timelineValue();
    if (!value || !value->hasValue() || !value->value().composerError)
        return {};
    const QString &key = *value->value().composerError;
    // The limit stands in the text as a number of the language's own form.
    if (key == u"chat.too_long"_s)
        return Tr::plural(key, double(kComposerMaxCharacters));
    return Tr::t(key);
}

bool ConversationChatPanelState::canSend() const
{
    // An attachment hidden by an edit isn't counted, in step with `pendingAttachmentValue`.
    return composerCanSend({m_composerText, m_editing.has_value(),
                            m_pendingAttachment.has_value() && !m_editing, m_editInFlight,
                            isChatReadOnly()});
}

QString ConversationChatPanelState::statusText() const
{
    // Takes the same inputs as `statusIsError`, so text and colour agree. The error lies in the
    // timeline while both notify through `composerChanged`, which is why `listenChat` emits that
    // signal too.
    return composerStatusLine(m_composerText, composerErrorText(), readOnlyMessage()).text;
}

bool ConversationChatPanelState::statusIsError() const
{
    return composerStatusLine(m_composerText, composerErrorText(), readOnlyMessage()).error;
}

} // namespace melodeck
