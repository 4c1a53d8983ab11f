#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "features/library/paged_songs_query.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/song_response.h"
#include "models/api/user_response.h"
#include "organizations/domain/organization_access_loss.h"
#include "registry/async_value.h"
#include "registry/provider_container.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The phone's page of one set list: which detail it shows (its own snapshot, the resolved
// songs' set, the cached detail, else the summary it was opened with), the rights and flags
// drawn from it, the set's actions, its songs with selection and an optimistic reorder, and
// its participants with assign-me and removal shown at once and rolled back when refused.
class SetlistDetailScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    // The summary the caller holds (a SetlistResponse), shown while the detail loads.
    Q_PROPERTY(QVariant initialSummary READ initialSummary WRITE setInitialSummary NOTIFY changed)
    // "detail", "loading" or "error".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    Q_PROPERTY(QVariant detail READ detail NOTIFY changed)
    Q_PROPERTY(bool summaryOnly READ summaryOnly NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString reminderText READ reminderText NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // "loading", "value" or "error".
    Q_PROPERTY(QString songsState READ songsState NOTIFY changed)
    Q_PROPERTY(QVariantList songs READ songs NOTIFY changed)
    Q_PROPERTY(int songCount READ songCount NOTIFY changed)
    // The schedule's inputs: a QDateTime and an id, each undefined when the set has none.
    Q_PROPERTY(QVariant performanceDate READ performanceDate NOTIFY changed)
    Q_PROPERTY(QVariant venueId READ venueId NOTIFY changed)
    Q_PROPERTY(bool isOrganizationSet READ isOrganizationSet NOTIFY changed)
    Q_PROPERTY(bool isPastSet READ isPastSet NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool isMember READ isMember NOTIFY changed)
    Q_PROPERTY(bool chatShown READ chatShown NOTIFY changed)
    Q_PROPERTY(bool canOpenChat READ canOpenChat NOTIFY changed)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    Q_PROPERTY(bool isLive READ isLive NOTIFY changed)
    Q_PROPERTY(bool canPrepareLive READ canPrepareLive NOTIFY changed)
    Q_PROPERTY(bool canJoinLive READ canJoinLive NOTIFY changed)
    Q_PROPERTY(QUrl liveBadge READ liveBadge NOTIFY changed)
    Q_PROPERTY(bool liveAvailable READ liveAvailable NOTIFY changed)
    Q_PROPERTY(bool libraryHasSongs READ libraryHasSongs NOTIFY changed)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY changed)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QVariantList selectedIds READ selectedIds NOTIFY changed)
    Q_PROPERTY(bool isReorderPending READ isReorderPending NOTIFY changed)
    Q_PROPERTY(bool isOverviewExpanded READ isOverviewExpanded NOTIFY changed)
    // The strip: { slot, userId, label, removable, pending, isMe, participant }.
    Q_PROPERTY(QVariantList participantItems READ participantItems NOTIFY changed)
    Q_PROPERTY(QVariantList participantUserIds READ participantUserIds NOTIFY changed)
    Q_PROPERTY(bool hasChatPort READ hasChatPort NOTIFY changed)
    // The live audit log page of the live port; empty: not offered.
    Q_PROPERTY(QUrl liveAuditScreen READ liveAuditScreen NOTIFY changed)
public:
    static constexpr int kReorderSettleMs = 500;

    explicit SetlistDetailScreenState(QObject *parent = nullptr);
    ~SetlistDetailScreenState() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    QVariant initialSummary() const;
    void setInitialSummary(const QVariant &summary);

    QString view() const;
    QVariant detail() const;
    bool summaryOnly() const { return m_summaryOnly; }
    QString title() const;
    QString subtitle() const;
    QString reminderText() const;
    QString errorMessage() const;
    QString songsState() const;
    QVariantList songs() const;
    int songCount() const;
    QVariant performanceDate() const;
    QVariant venueId() const;
    bool isOrganizationSet() const;
    bool isPastSet() const;
    bool canEdit() const { return m_mayEditSetlists && !isPastSet(); }
    bool isMember() const { return m_isMember; }
    bool chatShown() const;
    bool canOpenChat() const;
    int unreadCount() const;
    bool isLive() const;
    bool canPrepareLive() const;
    bool canJoinLive() const;
    QUrl liveBadge() const;
    bool liveAvailable() const { return isOrganizationSet(); }
    bool libraryHasSongs() const;
    bool canSelect() const;
    bool isSelectionMode() const;
    int selectedCount() const;
    QVariantList selectedIds() const;
    bool isReorderPending() const { return m_isReorderPending; }
    bool isOverviewExpanded() const { return m_isOverviewExpanded; }
    QVariantList participantItems() const;
    QVariantList participantUserIds() const;
    bool hasChatPort() const;
    QUrl liveAuditScreen() const;

    // The shown entries, the local order while a reorder settles.
    QList<SetlistSongResponse> shownSongs() const;
    std::optional<SetlistDetailResponse> currentDetail() const { return m_current; }

    Q_INVOKABLE void toggleOverview();
    // The overflow menu: { value, icon, label, enabled, dividerBefore, destructive } for edit,
    // share (with the chat port), history (with the live audit) and delete; a disabled item
    // stays in the menu, dimmed, and a tap on it runs overflowBlocked.
    Q_INVOKABLE QVariantList overflowItems() const;
    Q_INVOKABLE void overflowBlocked(const QString &value);
    Q_INVOKABLE QString editRestrictionMessage() const;
    // The restriction as an error toast, for every dimmed edit control.
    Q_INVOKABLE void showRestriction();
    // The edit dialog closed; `saved`: take the patched row into the snapshot.
    Q_INVOKABLE void editFinished(bool saved);
    // After the confirmation: the page closes first (closeRequested), then the set goes.
    Q_INVOKABLE void deleteSetlist();
    Q_INVOKABLE QVariantMap deleteConfirmation() const;
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void openLive();
    Q_INVOKABLE void presentLyrics();
    Q_INVOKABLE void openChat();
    Q_INVOKABLE void share();

    Q_INVOKABLE void toggleSelectionMode();
    Q_INVOKABLE void tapSong(int index);
    Q_INVOKABLE void longPressSong(int index);
    Q_INVOKABLE void reorderSongs(int oldIndex, int newIndex);
    Q_INVOKABLE QVariantMap removeSongsConfirmation() const;
    // After the confirmation; songsRemoved tells how it ended.
    Q_INVOKABLE void removeSelectedSongs();
    // The song picker's arguments in add mode: { setlistId, organizationId, existingSongs }.
    Q_INVOKABLE QVariantMap addSongsArguments() const;
    // The add dialog saved songs: the caches reload.
    Q_INVOKABLE void songsAdded();

    Q_INVOKABLE void assignMe();
    Q_INVOKABLE QVariantMap removeParticipantConfirmation(qint64 userId) const;
    // After the confirmation.
    Q_INVOKABLE void removeParticipant(qint64 userId);
    // The participant dialog's arguments: { organizationId, participantUserIds }.
    Q_INVOKABLE QVariantMap participantDialogArguments() const;
    // The participant dialog's save: additions first, then removals; participantsSaved(ok).
    Q_INVOKABLE void saveParticipants(const QVariantList &userIds);

    // An updated song patched into every entry of it.
    void patchUpdatedSong(const SongResponse &song);
    void closeForAccessLoss(const OrganizationAccessLoss &loss);
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    // The page asks its navigator to close it.
    void closeRequested();
    void refreshFinished();
    void songsRemoved(bool ok);
    void participantsSaved(bool ok);

protected:
    void attached() override;
    // What the large layout's page does otherwise: each reorder's own save settles its local
    // order, the user's leaving closes what only participants see, and another set resets it.
    virtual bool settlesEachReorder() const { return false; }
    virtual void leftSet() {}
    virtual void switchedSetlist() {}

    void follow();
    void recompute();
    void recomputeLater() { m_recompute.request(); }
    void onDetailChanged(const AsyncValue<SetlistDetailResponse> &next);
    std::optional<SetlistDetailResponse> freshDetail() const;
    void updateSnapshot(const std::function<SetlistDetailResponse(SetlistDetailResponse)> &change);
    void mergeSummary(const SetlistResponse &summary);
    void refreshLiveStatusSilently();
    void toast(bool success, const QString &message);
    std::optional<qint64> currentUserId() const;
    bool hasParticipant(qint64 userId) const;
    QDate today() const;

    static QCoro::Task<void> runSilentRefresh(QPointer<SetlistDetailScreenState> self,
                                              QPointer<ProviderContainer> container, qint64 id);
    static QCoro::Task<void> runRefresh(QPointer<SetlistDetailScreenState> self,
                                        QPointer<ProviderContainer> container, qint64 id);
    static QCoro::Task<void> runDelete(QPointer<ProviderContainer> container, qint64 id);
    static QCoro::Task<void> runReorder(QPointer<SetlistDetailScreenState> self,
                                        QPointer<ProviderContainer> container, qint64 id,
                                        int oldIndex, int newIndex,
                                        QList<SetlistSongResponse> shown);
    static QCoro::Task<void> runRemoveSongs(QPointer<SetlistDetailScreenState> self,
                                            QPointer<ProviderContainer> container, qint64 id);
    static QCoro::Task<void> runAssignMe(QPointer<SetlistDetailScreenState> self,
                                         QPointer<ProviderContainer> container, qint64 id,
                                         UserResponse user, bool wasChatParticipant);
    static QCoro::Task<void> runRemoveParticipant(QPointer<SetlistDetailScreenState> self,
                                                  QPointer<ProviderContainer> container, qint64 id,
                                                  qint64 userId, bool isMe,
                                                  SetlistDetailResponse base);
    static QCoro::Task<void> runSaveParticipants(QPointer<SetlistDetailScreenState> self,
                                                 QPointer<ProviderContainer> container, qint64 id,
                                                 QList<qint64> chosen, SetlistDetailResponse base);
    static QCoro::Task<void> runOpenChat(QPointer<SetlistDetailScreenState> self,
                                         QPointer<ProviderContainer> container,
                                         SetlistDetailResponse detail);

    std::vector<Subscription> m_subscriptions;
    // Followed while the set needs them: its organisation's policy, and one song of the
    // library while the set is empty.
    Subscription m_policySubscription;
    std::optional<qint64> m_policyOrganizationId;
    Subscription m_librarySubscription;
    std::optional<PagedSongsQuery> m_libraryQuery;
    bool m_completed = false;
    qint64 m_setlistId = -1;
    std::optional<SetlistResponse> m_initialSummary;
    std::optional<SetlistDetailResponse> m_snapshot;
    std::optional<QList<SetlistSongResponse>> m_localSongs;
    bool m_isReorderPending = false;
    bool m_isOverviewExpanded = true;
    bool m_isClosingForAccessLoss = false;
    QSet<qint64> m_pendingParticipantUserIds;
    int m_reorderGeneration = 0;

    // Derived on every change of a watched source.
    std::optional<SetlistDetailResponse> m_current;
    bool m_summaryOnly = false;
    std::optional<UserResponse> m_user;
    bool m_mayEditSetlists = false;
    bool m_isMember = false;
    // The set's access policy is known (always for a personal set).
    bool m_policyReady = false;
    CoalescedCall m_recompute{this, [this] { recompute(); }};

private:
    void languageSwitched() override { Q_EMIT changed(); }
};

} // namespace melodeck
