#pragma once

#include "async/clock_timer.h"
#include "notifications/domain/announcements_state.h"
#include "notifications/domain/notifications_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QSet>

#include <memory>

namespace melodeck {

class AnnouncementRepository;
class SharedRun;
struct InboxSession;

// The signed-in user's announcements, shown by the service's clock (the local clock plus the
// offset measured at the last reply), with the seen, dismissed and removed-from-home marks
// made on this device kept while their requests are in flight. Starts afresh on every change
// of account, sign-in, administrator flag or language.
class AnnouncementsNotifier : public Notifier<AnnouncementsState>
{
    Q_OBJECT
    Q_PROPERTY(int unseenCount READ unseenCount NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY stateChanged)
public:
    static constexpr Milliseconds kSeenInterval{10'000};

    explicit AnnouncementsNotifier(Ref &ref);

    // Starts a fetch or joins the running one; never fails.
    QCoro::Task<> refresh();
    // Each does nothing unless the announcement is listed for that user (and, for an ordinary
    // user, active).
    QCoro::Task<> markSeen(qint64 id, std::optional<qint64> userId);
    // These roll back and raise the service's refusal.
    QCoro::Task<> dismiss(qint64 id, std::optional<qint64> userId);
    QCoro::Task<> dismissHome(qint64 id, std::optional<qint64> userId);
    // After the admin console changed announcements: a fetch that starts after the change.
    QCoro::Task<> refreshAfterAdminChange();
    // Announcements are not filtered.
    void setFilter(NotificationFilter) {}

    bool contains(qint64 id, std::optional<qint64> userId) const;
    // The local clock plus the service's offset.
    QDateTime serverNow() const;

    int unseenCount() const { return static_cast<int>(state().unseenCount()); }
    bool isLoading() const { return state().isLoading; }
    bool isRefreshing() const { return state().isRefreshing; }

private:
    void rebuild(const InboxSession &session);
    QCoro::Task<> fetch();
    void acceptService(const AnnouncementFeed &feed);
    void scheduleExpiry();
    void expire();
    Announcement withLocalState(const Announcement &announcement) const;
    void setItems(QList<Announcement> items);
    QList<Announcement> without(qint64 id) const;
    void markGone(qint64 id);
    std::shared_ptr<AnnouncementRepository> repository();

    int m_generation = 0;
    int m_fetchCount = 0;
    // Raised when a local request starts and again when it ends.
    int m_localRevision = 0;
    Milliseconds m_serverClockOffset{0};
    bool m_isAdmin = false;
    Clock *m_clock;
    std::shared_ptr<SharedRun> m_inFlightRefresh;
    std::unique_ptr<ClockTimer> m_expiryTimer;
    QSet<qint64> m_hiddenIds;
    QSet<qint64> m_goneIds;
    QSet<qint64> m_pendingDismissIds;
    QSet<qint64> m_homeDismissedIds;
    QHash<qint64, Announcement> m_pendingHomeDismiss;
    QSet<qint64> m_seenIds;
    QSet<qint64> m_pendingSeenIds;
    QHash<qint64, QDateTime> m_lastSeenRequestAt;
};

extern const NotifierProvider<AnnouncementsNotifier> announcementsProvider;

} // namespace melodeck
