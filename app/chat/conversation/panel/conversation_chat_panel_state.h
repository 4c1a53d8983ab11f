#pragma once

#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"
#include "chat/utils/dm_chat_access_policy.h"
#include "components/screen_state.h"
#include "registry/async_value.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <optional>
#include <vector>

namespace melodeck {

class ActiveConversationIdNotifier;
class ComposerDraftCarry;
struct ComposerDraft;
class Haptics;
class ChatMessageRowsModel;
class ConversationChatNotifier;
class SongResponse;
class SetlistResponse;
class SongbookResponse;

// The state of one conversation's panel: what the message area shows, the composer's text
// and its edit, reply and attachment, the unseen messages below the view, and every chat
// action of the view, carried out on the conversation's timeline holder. Only an active
// panel sets the active conversation, subscribes, marks read and counts unseen messages.
// The target is fixed: a host shows another conversation with another panel.
class ConversationChatPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // {conversationId, type ("ORG", "DM", "SETLIST"), setlistId, organizationId}.
    Q_PROPERTY(QVariantMap target READ targetMap WRITE setTargetMap NOTIFY targetChanged)
    // {isAvailable, reason}: the availability to use when no cache knows the conversation.
    Q_PROPERTY(QVariantMap dmAvailability READ dmAvailabilityMap WRITE setDmAvailabilityMap NOTIFY
                   readOnlyChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY activeChanged)
    // A ConversationMessageAttachment to stage in the composer (share to chat).
    Q_PROPERTY(QVariant initialAttachment READ initialAttachment WRITE setInitialAttachment NOTIFY
                   initialAttachmentChanged)

    // The message area: "loading", "error" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY timelineChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY timelineChanged)
    Q_PROPERTY(ChatMessageRowsModel *rows READ rows NOTIFY timelineChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY timelineChanged)
    Q_PROPERTY(int unseenCount READ unseenCount NOTIFY unseenChanged)
    // "99+" above 99.
    Q_PROPERTY(QString unseenText READ unseenText NOTIFY unseenChanged)
    Q_PROPERTY(qint64 currentUserId READ currentUserIdValue NOTIFY timelineChanged)

    // The composer.
    Q_PROPERTY(
        QString composerText READ composerText WRITE setComposerText NOTIFY composerTextChanged)
    Q_PROPERTY(QVariant editingMessage READ editingMessageValue NOTIFY composerChanged)
    Q_PROPERTY(QVariant replyingTo READ replyingToValue NOTIFY composerChanged)
    // The staged attachment, none while a message is edited.
    Q_PROPERTY(QVariant pendingAttachment READ pendingAttachmentValue NOTIFY composerChanged)
    Q_PROPERTY(bool editInFlight READ editInFlight NOTIFY composerChanged)
    Q_PROPERTY(bool readOnly READ isChatReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString readOnlyMessage READ readOnlyMessage NOTIFY readOnlyChanged)
    Q_PROPERTY(bool attachmentsAllowed READ attachmentsAllowed NOTIFY targetChanged)
    Q_PROPERTY(QString composerError READ composerErrorText NOTIFY timelineChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY composerChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY composerChanged)
    Q_PROPERTY(bool statusIsError READ statusIsError NOTIFY composerChanged)

public:
    explicit ConversationChatPanelState(QObject *parent = nullptr);
    ~ConversationChatPanelState() override;

    const ConversationChatTarget &target() const { return m_target; }
    void setTarget(ConversationChatTarget target);
    QVariantMap targetMap() const;
    void setTargetMap(const QVariantMap &target);
    QVariantMap dmAvailabilityMap() const;
    void setDmAvailabilityMap(const QVariantMap &availability);
    void setDmAvailability(DmAvailabilityResponse availability);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QVariant initialAttachment() const;
    void setInitialAttachment(const QVariant &attachment);
    void setInitialAttachment(std::optional<ConversationMessageAttachment> attachment);

    QString phase() const;
    QString errorMessage() const;
    ChatMessageRowsModel *rows() const { return m_rows.get(); }
    bool hasData() const;
    int unseenCount() const { return int(m_unseenKeys.size()); }
    QString unseenText() const;
    const QSet<QString> &unseenKeys() const { return m_unseenKeys; }
    std::optional<qint64> currentUserId() const;
    qint64 currentUserIdValue() const { return currentUserId().value_or(-1); }

    QString composerText() const { return m_composerText; }
    void setComposerText(const QString &text);
    const std::optional<ChatTimelineMessageResponse> &editingMessage() const { return m_editing; }
    const std::optional<ChatTimelineMessageResponse> &replyingToMessage() const
    {
        return m_replyingTo;
    }
    const std::optional<ConversationMessageAttachment> &stagedAttachment() const
    {
        return m_pendingAttachment;
    }
    // What the composer holds and has not sent; an edit on its way is no longer a draft.
    ComposerDraft draft() const;
    QVariant editingMessageValue() const;
    QVariant replyingToValue() const;
    QVariant pendingAttachmentValue() const;
    bool editInFlight() const { return m_editInFlight; }
    bool isChatReadOnly() const;
    QString readOnlyMessage() const;
    bool attachmentsAllowed() const { return m_target.type != ConversationType::dm; }
    QString composerErrorText() const;
    bool canSend() const;
    QString statusText() const;
    bool statusIsError() const;
    DmAvailabilityResponse effectiveDmAvailability() const;
    DmChatAccessPolicy accessPolicy() const;

    // What the list's state uses of the registry.
    Clock &containerClock() const { return registry()->clock(); }
    std::shared_ptr<Haptics> containerHaptics() const;
    // Runs after the next frame while the panel is shown.
    void afterFramePublic(std::function<void()> task) { afterFrame(std::move(task)); }

    // Lifecycle and timeline.
    Q_INVOKABLE void invalidateChat();
    // The list's position, counted from the newest end, and its scroll extent.
    Q_INVOKABLE void handleScroll(double offset, double maxExtent);
    bool isNearBottom() const;
    Q_INVOKABLE void scrollToBottomAndMarkRead();

    // Composer actions.
    Q_INVOKABLE void submitComposer();
    Q_INVOKABLE void cancelEditing();
    Q_INVOKABLE void cancelReplying();
    Q_INVOKABLE void cancelAttachment();
    // "song", "setlist" or "songbook": opens its picker and stages what is chosen.
    Q_INVOKABLE void handleAttachOptionSelected(const QString &option);

    // Message actions, by stable key of a displayed row.
    Q_INVOKABLE void startReplying(const QString &key);
    Q_INVOKABLE void startEditing(const QString &key);
    Q_INVOKABLE void copyMessage(const QString &key);
    Q_INVOKABLE void deleteMessage(const QString &key);
    Q_INVOKABLE void retryMessage(const QString &key);
    Q_INVOKABLE void reactToMessage(const QString &key, const QString &emoji);
    // Loads the messages around a message; the id to show, or a failure (toasted).
    QCoro::Task<qint64> loadReplyContext(qint64 messageId);

    // The confirmed deletion of a message the panel asked about.
    Q_INVOKABLE void confirmDelete(const QString &key);
    // What a picker closed with (a SongResponse, SetlistResponse or SongbookResponse); nothing
    // for a dismissed picker.
    Q_INVOKABLE void stagePicked(const QVariant &picked);
    void stageSong(const SongResponse &song);
    void stageSetlist(const SetlistResponse &setlist);
    void stageSongbook(const SongbookResponse &songbook);

Q_SIGNALS:
    void targetChanged();
    void activeChanged();
    void initialAttachmentChanged();
    void timelineChanged();
    void unseenChanged();
    void composerTextChanged();
    void composerChanged();
    void readOnlyChanged();
    // The composer's text was set by the panel: the caret goes to `cursor`.
    void composerTextReplaced(int cursor);
    void scrollToBottomRequested(bool animated);
    // The host's actions.
    void initialAttachmentApplied();
    void messageSent();
    void accessRevoked();
    // A new timeline reached the list (after the rows changed).
    void rowsChanged();
    // The view asks before deleting, and opens the picker of an attach option.
    void deleteConfirmationRequested(const QString &key);
    void attachmentPickerRequested(const QString &option, qint64 organizationId);

private:
    void attached() override;
    void languageSwitched() override;
    ProviderContainer *container() const { return registry().data(); }
    ConversationChatNotifier *chat() const;
    std::optional<AsyncValue<ChatTimelineState>> timelineValue() const;
    std::optional<ChatTimelineItem> itemForKey(const QString &key) const;

    // Lifecycle.
    void afterFrame(std::function<void()> task);
    void activateChat();
    void deactivateRealtime();
    void scheduleClearActiveChatIds();
    void handleChatAccessRevoked();
    void watchChat();
    void listenChat(const std::optional<AsyncValue<ChatTimelineState>> &previous,
                    const AsyncValue<ChatTimelineState> &next);
    void syncRows();
    void scrollToBottom(bool animated = true);
    void markRead();
    void clearUnseen();
    void applyInitialAttachment();
    // A draft carried over a switch of the window's layout comes into the composer.
    void takeCarriedDraft();
    bool revokedBySetlists() const;

    // Actions (conversation_panel_actions.cpp).
    void send();
    void restoreRejectedDraft(const QString &text,
                              const std::optional<ConversationMessageAttachment> &attachment,
                              const std::optional<ChatTimelineMessageResponse> &reply);
    void submitEdit();
    void replaceComposerText(const QString &text);
    void handleChatActionError(std::exception_ptr failure, const QString &fallbackKey);
    void showErrorToast(const QString &message);
    void playMessageSent();
    QCoro::Task<> runSend(QString text, std::optional<ConversationMessageAttachment> attachment,
                          std::optional<ChatTimelineMessageResponse> reply);
    QCoro::Task<> runEdit(qint64 messageId, QString text);
    QCoro::Task<> runDelete(qint64 messageId);
    QCoro::Task<> runRetry(ChatTimelineItem item);
    QCoro::Task<> runReact(qint64 messageId, QString emoji, bool hadReaction);
    std::optional<std::pair<QString, QString>>
    cachedOrganizationFor(std::optional<qint64> id) const;
    void stageAttachment(ConversationMessageAttachment attachment);

    ConversationChatTarget m_target;
    bool m_targetSet = false;
    DmAvailabilityResponse m_dmAvailability = DmAvailabilityResponse::available();
    bool m_active = false;
    std::optional<ConversationMessageAttachment> m_initialAttachment;

    std::unique_ptr<ChatMessageRowsModel> m_rows;
    Subscription m_chatSubscription;
    QPointer<ActiveConversationIdNotifier> m_activeIds;
    QPointer<ConversationChatNotifier> m_activated;
    int m_activationGeneration = 0;
    // The active conversation's setting this panel made last.
    int m_activeSetting = 0;
    bool m_initialScrollDone = false;
    qsizetype m_lastItemCount = 0;
    QSet<QString> m_unseenKeys;
    std::optional<double> m_scrollOffset;
    double m_maxExtent = 0;

    QString m_composerText;
    std::optional<ChatTimelineMessageResponse> m_editing;
    std::optional<ChatTimelineMessageResponse> m_replyingTo;
    std::optional<ConversationMessageAttachment> m_pendingAttachment;
    std::optional<QString> m_lastInitialAttachmentKey;
    std::shared_ptr<ComposerDraftCarry> m_drafts;
    bool m_editInFlight = false;
    bool m_revocationHandled = false;
    // Lives as long as the panel: tasks check it after each wait.
};

} // namespace melodeck
