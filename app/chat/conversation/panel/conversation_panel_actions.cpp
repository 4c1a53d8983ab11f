/*
 * Carries out what the user does in the chat panel: sending, editing, replying, retrying,
 * deleting, copying, reacting and attaching. The composer's text, the edited message, the reply
 * target and the pending attachment are shared members, and signals announce their changes. A
 * public action checks its preconditions and resolves the row key to an item, then starts a run
 * coroutine that awaits the chat notifier. After the wait, the coroutine consults a guard before
 * it touches the panel again, and reports failures as toasts. Attachments take a separate path: a
 * picked object is turned into the pending attachment, which the next send takes along.
 */
#include "chat/conversation/composer/composer_rules.h"
#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"
#include "chat/providers/conversation_chat_provider.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "features/auth/application/app_text_lookup.h"
#include "haptics/haptics.h"
#include "localization/translator.h"
#include "models/api/setlist_response.h"
#include "models/api/setlist_type.h"
#include "models/api/song_response.h"
#include "models/api/songbook_response.h"
#include "notifications/application/app_sound_effects.h"
#include "organizations/application/organizations_notifier.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// Returns a copy of the item, so a caller can keep it while rows move. No rows model, an unknown
// key (negative index) and the spinner row all give nullopt, which the actions here take as
// nothing to do.
std::optional<ChatTimelineItem> ConversationChatPanelState::itemForKey(const QString &key) const
{
    if (!m_rows)
        return std::nullopt;
    const int row = m_rows->indexOfKey(key);
    if (row < 0 || m_rows->rows()[size_t(row)].kind == ChatDisplayRow::Kind::spinner)
        return std::nullopt;
    return m_rows->rows()[size_t(row)].item;
}

void ConversationChatPanelState::showErrorToast(const QString &message)
{
    if (registry())
        registry()->notifier(appToastProvider).showErrorToast(message);
}

// The fallback is a translation key, not finished text: it is translated here and handed to the
// message builder together with the failure.
void ConversationChatPanelState::handleChatActionError(std::exception_ptr failure,
                                                       const QString &fallbackKey)
{
    showErrorToast(buildApiErrorMessage(failure, Tr::t(fallbackKey), appTextLookup()));
}

void ConversationChatPanelState::playMessageSent()
{
    if (registry())
        registry()->read(appSoundEffectsProvider)->playMessageSent();
}

// Sets the text from the program's side. composerTextChanged goes out only when the text differs,
// but the other two signals always do, so callers may change the edit or reply state first and let
// this call announce both. The length is in UTF-16 units: a lone thumbs-up emoji counts 2.
void ConversationChatPanelState::replaceComposerText(const QString &text)
{
    const bool changed = text != m_composerText;
    m_composerText = text;
    if (changed)
        emit composerTextChanged();
    emit composerChanged();
    emit composerTextReplaced(int(text.size()));
}

// Composer actions.

void ConversationChatPanelState::submitComposer()
{
    if (isChatReadOnly())
        return;
    // The edit state alone decides what submitting means, so m_editing has to be reset before the
    // composer can send new messages again.
    if (m_editing)
        submitEdit();
    else
        send();
}

// Empties the composer at once and leaves the outcome to runSend, which can bring the draft back.
// Text of blanks only is refused unless an attachment goes with it; text that is sent keeps its
// outer blanks.
void ConversationChatPanelState::send()
{
    if (isChatReadOnly() || !registry())
        return;
    // The draft is copied before the members are cleared below; read afterwards, text, attachment
    // and reply would all be empty.
    const QString text = m_composerText;
    const std::optional<ConversationMessageAttachment> attachment = m_pendingAttachment;
    if (text.trimmed().isEmpty() && !attachment)
        return;
    const std::optional<ChatTimelineMessageResponse> reply = m_replyingTo;
    replaceComposerText(QString());
    if (m_replyingTo || m_pendingAttachment) {
        m_replyingTo.reset();
        m_pendingAttachment.reset();
        emit composerChanged();
    }
    scrollToBottom(true);
    // The coroutine runs at once up to its first suspension, and dropping the task does not cancel
    // it. Its parameters are taken by value because it outlives this call.
    auto sending = runSend(text, attachment, reply);
    static_cast<void>(sending);
}

QCoro::Task<>
ConversationChatPanelState::runSend(QString text,
                                    std::optional<ConversationMessageAttachment> attachment,
                                    std::optional<ChatTimelineMessageResponse> reply)
{
    // The panel can be destroyed during the wait. The guard tells whether it is still there and
    // has to be asked after the co_await, before any member is used.
    auto alive = aliveGuard();
    const auto shown = [alive] { return bool(alive); };
    QPointer<ConversationChatNotifier> holder = chat();
    if (!holder)
        co_return;
    auto sending = holder->sendMessage(text, attachment, reply);
    // The holder checks the text before it queues anything: a refused draft settles at once,
    // and then nothing was sent, so the draft comes back without the sent sound.
    const bool queued = !sending.isReady();
    if (queued)
        playMessageSent();
    std::exception_ptr failure;
    bool accepted = false;
    // The failure is only stored here, so that the one check of the guard below covers success and
    // failure alike.
    try {
        accepted = co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!shown())
        co_return;
    if (failure) {
        // An unavailable direct conversation gives the draft back without a toast. Any other
        // failure shows a toast and leaves the composer as it is.
        if (classifyChatRestFailure(failure).kind == ChatRestFailureKind::dmUnavailable)
            restoreRejectedDraft(text, attachment, reply);
        else
            handleChatActionError(failure, u"chat.send_error"_s);
        co_return;
    }
    if (!accepted) {
        restoreRejectedDraft(text, attachment, reply);
        co_return;
    }
    emit messageSent();
}

// Brings a refused draft back without overwriting what the user did meanwhile. The text is worked
// out from the refused text and the current one, while reply and attachment return only into empty
// slots: if a new song was staged during the wait, it stays and the old attachment is dropped.
void ConversationChatPanelState::restoreRejectedDraft(
    const QString &text, const std::optional<ConversationMessageAttachment> &attachment,
    const std::optional<ChatTimelineMessageResponse> &reply)
{
    replaceComposerText(restoredDraftText(text, m_composerText));
    if (!m_replyingTo && reply)
        m_replyingTo = reply;
    if (!m_pendingAttachment && attachment)
        m_pendingAttachment = attachment;
    // replaceComposerText has already signalled, but before the reply and the attachment were put
    // back, so listeners need this second signal.
    emit composerChanged();
}

// Editing excludes replying and attaching, so both are cleared. The edit mode is announced first
// and the message's text follows after a frame.
void ConversationChatPanelState::startEditing(const QString &key)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item)
        return;
    m_editing = item->message();
    m_replyingTo.reset();
    m_pendingAttachment.reset();
    emit composerChanged();
    const qint64 id = item->id();
    // By the time this runs the user may have cancelled or begun to edit another message.
    // Comparing the id keeps the first message's text from landing in the wrong edit.
    afterFrame([this, id] {
        if (m_editing && m_editing->id() == id)
            replaceComposerText(m_editing->content());
    });
}

// Blank text is ignored and edit mode stays open. The in-flight flag stops a second submit while
// the first is still awaited.
void ConversationChatPanelState::submitEdit()
{
    if (!m_editing || m_editInFlight)
        return;
    const QString text = m_composerText;
    if (text.trimmed().isEmpty())
        return;
    // Outer blanks do not count as a change: "Hello " against "Hello" just closes the edit, with
    // no request.
    if (text.trimmed() == m_editing->content().trimmed()) {
        cancelEditing();
        return;
    }
    m_editInFlight = true;
    emit composerChanged();
    auto editing = runEdit(m_editing->id(), text);
    static_cast<void>(editing);
}

QCoro::Task<> ConversationChatPanelState::runEdit(qint64 messageId, QString text)
{
    auto alive = aliveGuard();
    QPointer<ConversationChatNotifier> holder = chat();
    std::exception_ptr failure;
    bool accepted = false;
    try {
        auto editing = holder->editMessage(messageId, text);
        accepted = co_await editing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    m_editInFlight = false;
    // A failed edit keeps m_editing and the typed text, so the user can submit again; only the
    // in-flight flag has been lifted.
    if (failure) {
        emit composerChanged();
        handleChatActionError(failure, u"chat.edit_error"_s);
        co_return;
    }
    if (!accepted) {
        // Refused before any request: the status line shows why; edit mode and text stay.
        emit composerChanged();
        co_return;
    }
    // The reset comes first because replaceComposerText emits composerChanged, which then
    // announces the end of edit mode and the empty text together.
    m_editing.reset();
    replaceComposerText(QString());
}

void ConversationChatPanelState::cancelEditing()
{
    if (!m_editing)
        return;
    m_editing.reset();
    m_editInFlight = false;
    replaceComposerText(QString());
}

// Replying ends a running edit but keeps a pending attachment, unlike startEditing, which drops
// it.
void ConversationChatPanelState::startReplying(const QString &key)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item)
        return;
    m_editing.reset();
    m_editInFlight = false;
    m_replyingTo = item->message();
    // If the user was just editing this same message, the composer still holds its content, which
    // would otherwise go out as the reply. Any other text stays as the draft.
    if (m_composerText == item->message().content())
        replaceComposerText(QString());
    emit composerChanged();
}

void ConversationChatPanelState::cancelReplying()
{
    if (!m_replyingTo)
        return;
    m_replyingTo.reset();
    emit composerChanged();
}

void ConversationChatPanelState::cancelAttachment()
{
    if (!m_pendingAttachment)
        return;
    m_pendingAttachment.reset();
    emit composerChanged();
}

// Message actions.

void ConversationChatPanelState::retryMessage(const QString &key)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item || item->deliveryState() != ChatMessageDeliveryState::failed)
        return;
    auto retrying = runRetry(*item);
    static_cast<void>(retrying);
}

// Takes the item by value, since the row it came from may change or vanish during the wait.
// Success needs no step here; a failure is shown only while the panel exists.
QCoro::Task<> ConversationChatPanelState::runRetry(ChatTimelineItem item)
{
    auto alive = aliveGuard();
    QPointer<ConversationChatNotifier> holder = chat();
    try {
        auto retrying = holder->retryMessage(item);
        co_await retrying;
    } catch (...) {
        if (alive)
            handleChatActionError(std::current_exception(), u"chat.send_error"_s);
    }
}

// A failed message is discarded locally by its id, with no question asked. For others only a
// signal goes out, and the deletion itself starts in confirmDelete.
void ConversationChatPanelState::deleteMessage(const QString &key)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item)
        return;
    if (item->deliveryState() == ChatMessageDeliveryState::failed) {
        if (ConversationChatNotifier *holder = chat())
            holder->discardLocalMessage(item->id());
        return;
    }
    emit deleteConfirmationRequested(key);
}

// Read-only state and key are checked again, because both may have changed while the confirmation
// was open.
void ConversationChatPanelState::confirmDelete(const QString &key)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item)
        return;
    auto deleting = runDelete(item->id());
    static_cast<void>(deleting);
}

QCoro::Task<> ConversationChatPanelState::runDelete(qint64 messageId)
{
    auto alive = aliveGuard();
    QPointer<ConversationChatNotifier> holder = chat();
    try {
        auto deleting = holder->deleteMessage(messageId);
        co_await deleting;
    } catch (...) {
        if (alive)
            handleChatActionError(std::current_exception(), u"chat.delete_error"_s);
    }
}

// There is no read-only check here: copying changes nothing in the conversation.
void ConversationChatPanelState::copyMessage(const QString &key)
{
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item || !registry())
        return;
    registry()->read(clipboardProvider)->setText(item->message().content());
    registry()->notifier(appToastProvider).showSuccessToast(Tr::t(u"chat.message_copied"_s));
}

void ConversationChatPanelState::reactToMessage(const QString &key, const QString &emoji)
{
    if (isChatReadOnly())
        return;
    const std::optional<ChatTimelineItem> item = itemForKey(key);
    if (!item)
        return;
    // Worked out before the request, from the message as the user saw it, because runReact needs
    // to know afterwards whether the reaction was new. It counts as the user's own when the server
    // flag says so or when the user's id is among those listed. Emoji are compared as exact
    // strings.
    bool hadReaction = false;
    const std::optional<qint64> me = currentUserId();
    for (const ChatReactionResponse &reaction : item->message().reactions()) {
        if (reaction.emoji != emoji)
            continue;
        hadReaction = reaction.reactedByMe ||
                      (me && std::any_of(reaction.users.begin(), reaction.users.end(),
                                         [&](const ChatTimelineSender &u) { return u.id == *me; }));
    }
    auto reacting = runReact(item->id(), emoji, hadReaction);
    static_cast<void>(reacting);
}

QCoro::Task<> ConversationChatPanelState::runReact(qint64 messageId, QString emoji,
                                                   bool hadReaction)
{
    auto alive = aliveGuard();
    QPointer<ConversationChatNotifier> holder = chat();
    std::exception_ptr failure;
    try {
        auto reacting = holder->reactToMessage(messageId, emoji);
        co_await reacting;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        handleChatActionError(failure, u"chat.reaction_error"_s);
        co_return;
    }
    // Sound and haptic click come only after success and only for a reaction the user did not have
    // before; taking one's own reaction up again stays silent.
    if (!hadReaction) {
        playMessageSent();
        registry()->read(hapticsProvider)->selectionClick();
    }
}

// Passes on the id the notifier returns. A missing notifier throws before the try block, so that
// case reaches the caller without a toast.
QCoro::Task<qint64> ConversationChatPanelState::loadReplyContext(qint64 messageId)
{
    auto alive = aliveGuard();
    QPointer<ConversationChatNotifier> holder = chat();
    if (!holder)
        throw std::runtime_error("the conversation is gone");
    try {
        auto loading = holder->loadContextAroundMessage(messageId);
        co_return co_await loading;
    } catch (...) {
        if (alive)
            showErrorToast(buildApiErrorMessage(std::current_exception(),
                                                Tr::t(u"chat.context_error"_s), appTextLookup()));
        // Rethrown after the toast, so that the awaiting caller learns of the failure and does not
        // wait for an id.
        throw;
    }
}

// Attachments.

void ConversationChatPanelState::handleAttachOptionSelected(const QString &option)
{
    if (isChatReadOnly() || m_target.type == ConversationType::dm)
        return;
    if (!m_target.organizationId) {
        showErrorToast(Tr::t(u"chat.load_error"_s));
        return;
    }
    if (option != u"song"_s && option != u"setlist"_s && option != u"songbook"_s)
        return;
    emit attachmentPickerRequested(option, *m_target.organizationId);
}

// Gives name and image address of an organization that is already loaded. It neither waits nor
// reports an error: a missing id, provider, value or match gives nullopt. An organization without
// an image yields an empty string as the second part.
std::optional<std::pair<QString, QString>>
ConversationChatPanelState::cachedOrganizationFor(std::optional<qint64> id) const
{
    if (!id || !registry() || !registry()->exists(organizationsApiProvider))
        return std::nullopt;
    const auto organizations = registry()->read(organizationsApiProvider);
    if (!organizations.hasValue())
        return std::nullopt;
    for (const OrganizationResponse &organization : organizations.value()) {
        if (organization.id() == *id)
            return std::pair(organization.name(), organization.imageUrl().value_or(QString()));
    }
    return std::nullopt;
}

// There is one slot, so staging replaces an attachment chosen earlier.
void ConversationChatPanelState::stageAttachment(ConversationMessageAttachment attachment)
{
    m_pendingAttachment = std::move(attachment);
    emit composerChanged();
}

// Picks the branch by the exact stored type, without trying conversions. A variant of any other
// type, an empty one included, leaves the pending attachment untouched.
void ConversationChatPanelState::stagePicked(const QVariant &picked)
{
    if (picked.metaType() == QMetaType::fromType<SongResponse>())
        stageSong(picked.value<SongResponse>());
    else if (picked.metaType() == QMetaType::fromType<SetlistResponse>())
        stageSetlist(picked.value<SetlistResponse>());
    else if (picked.metaType() == QMetaType::fromType<SongbookResponse>())
        stageSongbook(picked.value<SongbookResponse>());
}

// The organization's id is stored even when its name and image are not loaded; those two then stay
// unset.
void ConversationChatPanelState::stageSong(const SongResponse &song)
{
    const auto organization = cachedOrganizationFor(song.organizationId());
    stageAttachment(ConversationMessageAttachment({
        .type = ConversationAttachmentType::song,
        .songId = song.id(),
        .title = song.title(),
        .author = song.author(),
        .originalKey = song.originalKey(),
        .organizationId = song.organizationId(),
        .organizationName = organization ? std::optional(organization->first) : std::nullopt,
        .organizationImageUrl = organization ? std::optional(organization->second) : std::nullopt,
        .isAccessible = true,
    }));
}

// The set type is stored in its wire form, unlike the other values, which are taken as the setlist
// gives them.
void ConversationChatPanelState::stageSetlist(const SetlistResponse &setlist)
{
    const auto organization = cachedOrganizationFor(setlist.organizationId());
    stageAttachment(ConversationMessageAttachment({
        .type = ConversationAttachmentType::setlist,
        .setlistId = setlist.id(),
        .title = setlist.title(),
        .songCount = setlist.songCount(),
        .performanceDate = setlist.performanceDate(),
        .setType = wireForm(setlist.setType()),
        .organizationId = setlist.organizationId(),
        .organizationName = organization ? std::optional(organization->first) : std::nullopt,
        .organizationImageUrl = organization ? std::optional(organization->second) : std::nullopt,
        .isAccessible = true,
    }));
}

// A songbook has a name where the others have a title; it goes into the same title field.
void ConversationChatPanelState::stageSongbook(const SongbookResponse &songbook)
{
    const auto organization = cachedOrganizationFor(songbook.organizationId());
    stageAttachment(ConversationMessageAttachment({
        .type = ConversationAttachmentType::songbook,
        .songbookId = songbook.id(),
        .title = songbook.name(),
        .coverColor = songbook.coverColor(),
        .coverIcon = songbook.coverIcon(),
        .coverImageUrl = songbook.coverImageUrl(),
        .songCount = songbook.songCount(),
        .organizationId = songbook.organizationId(),
        .organizationName = organization ? std::optional(organization->first) : std::nullopt,
        .organizationImageUrl = organization ? std::optional(organization->second) : std::nullopt,
        .isAccessible = true,
    }));
}

} // namespace melodeck
