/*
 * Connects the plain selection to the providers and to QML. Shell inputs are stored by the setters
 * and applied together on a later scheduler turn, while taps and choices act at once. Both paths
 * change m_selection and end in update(), which rebuilds the thread rows and pane maps from the
 * current provider values and passes the panes to the model. Provider changes come back through
 * the subscriptions to the same update(). The inbox count is entered and left in posted tasks,
 * with m_hasEnteredInbox keeping the two balanced.
 */
#include "chat/screens/workspace/chats_workspace_state.h"

#include "chat/providers/conversation_resolution_provider.h"
#include "chat/providers/conversation_threads_provider.h"
#include "chat/screens/conversation/conversation_target_input.h"
#include "chat/screens/threads/chat_screen_sources.h"
#include "chat/utils/chat_system_event_text.h"
#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/screens/chat_pane/set_chat_subtitle.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Conversation 12 becomes "c12" and set list 12 becomes "s12", so equal ids of the two sorts don't
// clash. QML gets this text in the pane's "entry" and gives it back to attachmentApplied().
QString entryKey(const ChatDetailEntry &entry)
{
    return entry.conversationId ? u"c%1"_s.arg(*entry.conversationId)
                                : u"s%1"_s.arg(entry.setlistId.value_or(0));
}

ChatDetailEntry entryFromKey(const QString &key)
{
    // Drops the one-letter prefix. This must stay the inverse of entryKey(): a key that doesn't
    // start with "c" is read as a set list, and digits that don't parse give id 0.
    const qint64 id = key.mid(1).toLongLong();
    return key.startsWith(u'c') ? ChatDetailEntry::conversation(id) : ChatDetailEntry::setlist(id);
}

// The container is taken as a QPointer by value, so the coroutine frame holds its own guarded copy
// and not a reference to the caller's.
QCoro::Task<> refreshThreadsOf(QPointer<ProviderContainer> container)
{
    if (!container)
        co_return;
    auto refreshing = container->notifier(conversationThreadsProvider).refresh();
    co_await refreshing;
}

} // namespace

std::optional<ConversationMessageAttachment> attachmentFromShell(const QVariant &attachment)
{
    // The exact type is checked as well, because canConvert() also accepts types that merely have
    // a conversion. Everything else is read as a map.
    if (attachment.canConvert<ConversationMessageAttachment>() &&
        attachment.metaType() == QMetaType::fromType<ConversationMessageAttachment>())
        return attachment.value<ConversationMessageAttachment>();
    const QVariantMap map = attachment.toMap();
    const auto id = positiveChatId(map.value(u"targetId"_s));
    if (!id)
        return std::nullopt;
    // The shell names the kind, the item and its organisation; the panel shows what it has.
    ConversationMessageAttachment::Fields fields;
    const QString type = map.value(u"type"_s).toString();
    // An unknown or absent type counts as a song. The conditional below yields the field itself,
    // so exactly one of the three ids is filled: type "setlist" with target 7 sets setlistId to 7
    // and leaves the other two empty.
    fields.type = type == u"songbook"_s  ? ConversationAttachmentType::songbook
                  : type == u"setlist"_s ? ConversationAttachmentType::setlist
                                         : ConversationAttachmentType::song;
    (fields.type == ConversationAttachmentType::songbook  ? fields.songbookId
     : fields.type == ConversationAttachmentType::setlist ? fields.setlistId
                                                          : fields.songId) = id;
    fields.organizationId = positiveChatId(map.value(u"organizationId"_s));
    fields.isAccessible = true;
    return ConversationMessageAttachment(fields);
}

ChatsWorkspaceState::ChatsWorkspaceState(QObject *parent) : ScreenState(parent) {}

ChatsWorkspaceState::~ChatsWorkspaceState()
{
    // Nothing to give back unless enter() really ran; a workspace that was never active holds no
    // count.
    if (!m_hasEnteredInbox || !registry())
        return;
    // The count this workspace holds goes with it, on the next turn.
    QPointer<ActiveChatInboxNotifier> inbox = m_inbox;
    // Captures a copy of the guarded pointer and not `this`, which is gone by the time the task
    // runs.
    registry()->scheduler().post([inbox] {
        if (inbox)
            inbox->leave();
    });
}

void ChatsWorkspaceState::attached()
{
    m_inbox = &registry()->notifier(activeChatInboxProvider);
    // Builds the selection from the inputs stored so far and takes both counters as already
    // handled, so a later applyInputs() with the same counters doesn't repeat the request.
    m_selection = ChatWorkspaceSelection(
        m_selectionSignal, m_attachmentSignal, positiveChatId(m_setlistInput),
        positiveChatId(m_conversationInput), positiveChatId(m_focusInput),
        attachmentFromShell(m_attachmentInput));
    // Recorded here so that applyInputs() sees a change only when the flag differs from what was
    // scheduled at the start.
    m_appliedActive = m_active;
    if (m_active)
        scheduleChatInboxActiveUpdate(true);
    // Subscribed before the first update(), and kept in a member because the subscriptions are
    // needed for as long as this state is.
    m_subscriptions = listenToChatSources(*registry(), [this] { update(); });
    update();
}

// Inputs: the main screen sets several in one rebuild, so they are compared once per turn.

void ChatsWorkspaceState::setChatSetlistId(const QVariant &id)
{
    m_setlistInput = id;
    scheduleInputs();
}

void ChatsWorkspaceState::setChatConversationId(const QVariant &id)
{
    m_conversationInput = id;
    scheduleInputs();
}

void ChatsWorkspaceState::setChatFocusMessageId(const QVariant &id)
{
    m_focusInput = id;
    scheduleInputs();
}

void ChatsWorkspaceState::setChatTargetSignal(int signal)
{
    m_selectionSignal = signal;
    scheduleInputs();
}

void ChatsWorkspaceState::setChatAttachment(const QVariant &attachment)
{
    m_attachmentInput = attachment;
    scheduleInputs();
}

void ChatsWorkspaceState::setChatAttachmentSignal(int signal)
{
    m_attachmentSignal = signal;
    scheduleInputs();
}

void ChatsWorkspaceState::setActive(bool active)
{
    m_active = active;
    scheduleInputs();
}

void ChatsWorkspaceState::scheduleInputs()
{
    Q_EMIT inputsChanged();
    // Before there is a registry the values are only stored, and attached() picks them up. After
    // that, the flag folds several setters into one task: a new signal set before its conversation
    // id is still applied with that id.
    if (!registry() || m_inputsScheduled)
        return;
    m_inputsScheduled = true;
    auto alive = aliveGuard();
    registry()->scheduler().post([this, alive] {
        if (alive)
            applyInputs();
    });
}

void ChatsWorkspaceState::applyInputs()
{
    // Cleared first, so that an input set as a consequence of this pass schedules another one.
    m_inputsScheduled = false;
    if (m_active != m_appliedActive) {
        m_appliedActive = m_active;
        scheduleChatInboxActiveUpdate(m_active);
    }
    // In this order: a selection, then a hand-over (which clears what the selection kept).
    m_selection.applySelectionSignal(m_selectionSignal, positiveChatId(m_setlistInput),
                                     positiveChatId(m_conversationInput),
                                     positiveChatId(m_focusInput));
    m_selection.applyAttachmentSignal(m_attachmentSignal, attachmentFromShell(m_attachmentInput));
    update();
}

// Posts the change and decides only when the task runs. Since m_hasEnteredInbox is checked there,
// two requests to activate enter once, and a request to deactivate without an earlier enter does
// nothing.
void ChatsWorkspaceState::scheduleChatInboxActiveUpdate(bool active)
{
    if (!registry())
        return;
    auto alive = aliveGuard();
    registry()->scheduler().post([this, alive, active] {
        if (!alive || !m_inbox)
            return;
        if (active && !m_hasEnteredInbox) {
            m_inbox->enter();
            m_hasEnteredInbox = true;
        } else if (!active && m_hasEnteredInbox) {
            m_inbox->leave();
            m_hasEnteredInbox = false;
        }
    });
}

// What shows.

QString ChatsWorkspaceState::phase() const
{
    const QString phase = registry() ? chatThreadsPhase(*registry()) : u"loading"_s;
    // An empty list still shows the workspace, so QML sees only the phases other than "empty"
    // here.
    return phase == u"empty"_s ? u"data"_s : phase;
}

QString ChatsWorkspaceState::errorMessage() const
{
    return registry() ? chatThreadsErrorMessage(*registry()) : QString();
}

bool ChatsWorkspaceState::loadingMore() const
{
    if (!registry())
        return false;
    const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
    return threads && threads->isLoadingMore;
}

// An explicitly selected conversation wins, and if the threads don't yield it the result is empty
// without trying the set list. Only a selection without a conversation id asks the resolver for
// the set list's conversation.
std::optional<ConversationSummaryResponse> ChatsWorkspaceState::selectedConversation() const
{
    if (!registry())
        return std::nullopt;
    if (const auto id = m_selection.selectedConversationId())
        return findChatThread(*registry(), *id);
    if (const auto setlist = m_selection.selectedSetlistId())
        return registry()->read(conversationResolverProvider)->findSetlist(*setlist);
    return std::nullopt;
}

qint64 ChatsWorkspaceState::selectedConversationId() const
{
    const auto selected = selectedConversation();
    // -1 stands for no resolved conversation, as QML gets a plain number here.
    return selected ? selected->conversationId() : -1;
}

QString ChatsWorkspaceState::conversationSubtitle(const ConversationSummaryResponse &summary) const
{
    switch (summary.type()) {
    case ConversationType::dm:
        return dmAvailabilitySubtitle(summary.dmAvailability());
    case ConversationType::org:
        // The count the organisation's record carries.
        if (registry() && summary.organizationId()) {
            for (const OrganizationResponse &organization :
                 chatAccessibleOrganizations(*registry())) {
                if (organization.id() == *summary.organizationId() && organization.memberCount())
                    return Tr::plural(u"organization.members_count"_s,
                                      double(*organization.memberCount()));
            }
        }
        // Reached when the organisation isn't among the accessible ones or its record has no
        // member count.
        return Tr::t(u"chat.section_orgs"_s);
    case ConversationType::setlist:
        break;
    }
    // The date stays empty until the set list's detail has loaded. followSetDetails() listens to
    // that detail, so the subtitle is built again when it arrives.
    std::optional<QDateTime> date;
    if (registry() && summary.setlistId()) {
        if (const auto detail =
                registry()->read(setlistDetailApiProvider(*summary.setlistId())).valueOrNull())
            date = detail->performanceDate();
    }
    return formatSetChatSubtitle(date, Translator::instance().intlLocaleName());
}

// Builds the map QML needs for one pane. "entry" names the remembered entry, while "key" names the
// row in the model. The key changes with what can be shown: entry "c12" is "placeholder-c12" until
// its summary is found and "chat-thread-12" afterwards, so the model drops the placeholder row and
// adds a new one. Needs a registry; update() checks for it.
QVariantMap ChatsWorkspaceState::paneFor(const ChatDetailEntry &entry, bool shown,
                                         std::optional<qint64> resolvedId) const
{
    const QString key = entryKey(entry);
    const auto attachment = m_selection.attachmentFor(entry);
    QVariantMap pane{{u"entry"_s, key},
                     {u"shown"_s, shown},
                     {u"attachment"_s, attachment ? QVariant::fromValue(*attachment) : QVariant()}};
    if (entry.conversationId) {
        const auto summary = findChatThread(*registry(), *entry.conversationId);
        if (!summary) {
            pane.insert(u"key"_s, u"placeholder-"_s + key);
            pane.insert(u"kind"_s, u"placeholder"_s);
            return pane;
        }
        // The second test covers a conversation reached through its set list, where no
        // conversation id is selected but the resolved one matches.
        const bool selected = m_selection.selectedConversationId() == summary->conversationId() ||
                              resolvedId == summary->conversationId();
        pane.insert(u"key"_s, u"chat-thread-%1"_s.arg(summary->conversationId()));
        pane.insert(u"kind"_s, u"conversation"_s);
        // Differs from "shown": a pane can be the shown one while the whole workspace is inactive.
        pane.insert(u"active"_s, m_active && selected);
        // Only the selected conversation gets the message to focus; the cached ones get -1, so
        // they don't jump to a message meant for another pane.
        pane.insert(u"focusMessageId"_s, selected && m_selection.focusMessageId()
                                             ? QVariant(*m_selection.focusMessageId())
                                             : QVariant(-1));
        QVariantMap conversation =
            conversationScreenProperties(*summary, summary->title(), std::nullopt, true);
        conversation.insert(u"target"_s, chatTargetMap(*summary));
        conversation.insert(u"title"_s, summary->title());
        conversation.insert(u"subtitle"_s, conversationSubtitle(*summary));
        conversation.insert(u"dmAvailability"_s, dmAvailabilityMap(summary->dmAvailability()));
        const auto &peer = summary->fields().peer;
        conversation.insert(
            u"peer"_s,
            peer ? QVariantMap{{u"firstName"_s, peer->firstName().value_or(QString())},
                               {u"lastName"_s, peer->lastName().value_or(QString())},
                               {u"photoUrl"_s, peer->profilePhotoUrl().value_or(QString())},
                               {u"theme"_s, peer->appThemeIndex().value_or(QString())}}
                 : QVariantMap());
        pane.insert(u"conversation"_s, conversation);
        return pane;
    }
    const qint64 setlistId = entry.setlistId.value_or(0);
    // A set list without a known conversation needs its loaded record. While that is not in the
    // loaded sets, the loop falls through to a placeholder under the entry's own key.
    for (const SetlistResponse &set : chatLoadedSetlists(*registry())) {
        if (set.id() != setlistId)
            continue;
        pane.insert(u"key"_s, u"setlist-conversation-%1"_s.arg(setlistId));
        pane.insert(u"kind"_s, u"setlist"_s);
        pane.insert(u"active"_s, m_active && m_selection.selectedSetlistId() == setlistId);
        pane.insert(u"setlist"_s, QVariant::fromValue(set));
        pane.insert(u"setlistId"_s, setlistId);
        return pane;
    }
    pane.insert(u"key"_s, u"placeholder-"_s + key);
    pane.insert(u"kind"_s, u"placeholder"_s);
    return pane;
}

// Keeps one listener for each set list whose conversation is among the panes. Listeners no longer
// wanted are dropped first and existing ones are left alone, so repeated updates don't subscribe
// again. Set list entries without a conversation are skipped, as their pane has no subtitle from
// here.
void ChatsWorkspaceState::followSetDetails(const QList<ChatDetailEntry> &panes)
{
    QSet<qint64> wanted;
    for (const ChatDetailEntry &entry : panes) {
        if (!entry.conversationId)
            continue;
        const auto summary = findChatThread(*registry(), *entry.conversationId);
        if (summary && summary->type() == ConversationType::setlist && summary->setlistId())
            wanted.insert(*summary->setlistId());
    }
    std::erase_if(m_setDetails, [&](const auto &held) { return !wanted.contains(held.first); });
    for (qint64 id : wanted) {
        if (!m_setDetails.contains(id))
            m_setDetails.emplace(
                id, registry()->listen(setlistDetailApiProvider(id),
                                       [this](const auto &, const auto &) { update(); }));
    }
}

// The single place where the derived state is rebuilt. It reads the providers afresh each time, so
// callers only have to change the selection or the inputs first.
void ChatsWorkspaceState::update()
{
    if (registry()) {
        const auto threads = registry()->read(conversationThreadsProvider).valueOrNull();
        m_threadRows = threads ? m_rowBuilder.rows(threads->conversations,
                                                   chatThreadRowContext(*registry(), true))
                               : QVariantList();
        // Resolved once and passed on, so that the order of the entries and the selected flag of
        // each pane rest on the same conversation.
        const auto selected = selectedConversation();
        const std::optional<qint64> resolvedId =
            selected ? std::optional(selected->conversationId()) : std::nullopt;
        const QList<ChatDetailEntry> entries = m_selection.panes(resolvedId);
        // Runs before the panes are built, so the details their subtitles read are already being
        // listened to.
        followSetDetails(entries);
        QList<QVariantMap> panes;
        QSet<QString> keys;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // The first entry is the shown one. If the selection yields no entry, that is the most
            // recent one in the cache: a tapped conversation 12 that isn't found yet leads as
            // "placeholder-c12".
            QVariantMap pane = paneFor(entries.at(i), i == 0, resolvedId);
            // Two entries may show one placeholder: the first keeps it.
            if (keys.contains(pane.value(u"key"_s).toString()))
                continue;
            keys.insert(pane.value(u"key"_s).toString());
            panes.append(std::move(pane));
        }
        // Taken from the list built here and not from the model, whose rows keep their old order
        // and may have another pane first.
        m_shownPaneKind = panes.isEmpty() ? QString() : panes.first().value(u"kind"_s).toString();
        m_panes.setPanes(panes);
    }
    Q_EMIT changed();
}

// Operations.

void ChatsWorkspaceState::afterChoice(bool taken)
{
    // Updates before the signal, so the chosen pane already carries the attachment when the host
    // is told to forget it. The host may then clear its input: with the counter unchanged,
    // applyInputs() leaves the handed-over item in place.
    update();
    if (taken)
        Q_EMIT attachmentTaken();
}

void ChatsWorkspaceState::tapThread(qint64 conversationId)
{
    if (!registry())
        return;
    const auto summary = findChatThread(*registry(), conversationId);
    // The set list is selected along with the thread only for a conversation of that type. For
    // another type, or when the thread isn't found, an earlier set list selection is cleared.
    const bool taken = m_selection.tapThread(conversationId,
                                             summary && summary->type() == ConversationType::setlist
                                                 ? summary->setlistId()
                                                 : std::nullopt);
    afterChoice(taken);
}

void ChatsWorkspaceState::selectConversation(const QVariant &summary)
{
    // A variant of another type is ignored, as value() would turn it into a default summary and
    // select that.
    if (!registry() || !summary.canConvert<ConversationSummaryResponse>())
        return;
    const auto conversation = summary.value<ConversationSummaryResponse>();
    // Cached first, so that the pane finds it before the threads list it.
    registry()->read(conversationResolverProvider)->cache(conversation);
    afterChoice(
        m_selection.selectConversation(conversation.conversationId(), conversation.setlistId()));
}

void ChatsWorkspaceState::selectSetlist(qint64 setlistId)
{
    if (!registry())
        return;
    // If the conversation is already known, the pane opens on it at once. Otherwise the set list
    // entry is remembered, and a later update() moves to the conversation when the resolver finds
    // it.
    const auto found = registry()->read(conversationResolverProvider)->findSetlist(setlistId);
    afterChoice(m_selection.selectSetlist(setlistId, found ? std::optional(found->conversationId())
                                                           : std::nullopt));
}

void ChatsWorkspaceState::openNewChat()
{
    m_selection.openNewChat();
    update();
}

void ChatsWorkspaceState::closeNewChat()
{
    m_selection.closeNewChat();
    update();
}

// Either id may be absent. update() then builds the panes from what is left, and the model removes
// the rows that are no longer among them.
void ChatsWorkspaceState::handleChatAccessRevoked(const QVariant &setlistId,
                                                  const QVariant &conversationId)
{
    m_selection.handleAccessRevoked(positiveChatId(setlistId), positiveChatId(conversationId));
    update();
}

// Called with the pane's "entry" text once its view has used the item. Clearing it empties
// "attachment" in the next pane map, so the item isn't offered again; an entry that doesn't hold
// the item changes nothing.
void ChatsWorkspaceState::attachmentApplied(const QString &entry)
{
    m_selection.clearActiveAttachmentFor(entryFromKey(entry));
    update();
}

void ChatsWorkspaceState::handleThreadScroll(double offset, double maxExtent)
{
    if (registry())
        loadMoreThreadsNearEnd(*registry(), offset, maxExtent, 360);
}

void ChatsWorkspaceState::refresh()
{
    // The task is not awaited: a QCoro task starts at once and goes on after its handle is
    // dropped. The result reaches the screen through the subscriptions.
    auto refreshing = refreshThreadsOf(registry());
    static_cast<void>(refreshing);
}

void ChatsWorkspaceState::retry()
{
    // Unlike refresh(), this invalidates the provider itself and doesn't go through its notifier.
    if (registry())
        registry()->invalidate(conversationThreadsProvider);
}

} // namespace melodeck
