#pragma once

#include "admin_announcement_dialog_host.h"
#include "async/clock_timer.h"
#include "core/cancel_token.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "registry/subscription.h"

#include <QSet>
#include <QVariantList>

#include <memory>

namespace melodeck {

class ClockAnimation;

// The audience picker: searches the active users of the admin directory 350 ms after the last
// keystroke (20 a page), lists those not chosen yet, and shows the editor's chosen users as
// chips that grow in and shrink away on the registry's clock (180 ms, at once under reduced
// motion). The editor owns the selection; the picker only follows it.
class AdminAnnouncementUserPickerState : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 adminUserId MEMBER m_adminUserId NOTIFY changed)
    // The editor's users, [{id, email, firstName, lastName, active, name}], in its order.
    Q_PROPERTY(QVariantList selectedUsers READ selectedUsers WRITE setSelectedUsers NOTIFY
                   selectedUsersChanged)
    Q_PROPERTY(
        QVariantList invalidUserIds READ invalidUserIds WRITE setInvalidUserIds NOTIFY changed)
    Q_PROPERTY(bool authorized READ authorized NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    // Found users that are not chosen: [{id, email, firstName, lastName, active, name}].
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    // [{id, user, removing, invalid, controller}] in the order they appeared.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(bool showNoResults READ showNoResults NOTIFY changed)
public:
    static constexpr Milliseconds kDebounce{350};
    static constexpr int kPageSize = 20;
    static constexpr int kChipDuration = 180;

    explicit AdminAnnouncementUserPickerState(QObject *parent = nullptr);
    ~AdminAnnouncementUserPickerState() override;

    QVariantList selectedUsers() const { return m_selectedUsers; }
    void setSelectedUsers(const QVariantList &users);
    QVariantList invalidUserIds() const;
    void setInvalidUserIds(const QVariantList &ids);
    bool authorized() const { return adminId() == m_adminUserId; }
    QString searchText() const { return m_searchText; }
    QVariantList results() const;
    QVariantList chips() const;
    bool loading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    bool hasMore() const { return m_hasMore; }
    int page() const { return m_page; }
    bool showNoResults() const;

    Q_INVOKABLE void searchChanged(const QString &text);
    // The keyboard's submit: at once.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();
    QCoro::Task<> load(bool more);

Q_SIGNALS:
    void changed();
    void chipsChanged();
    void selectedUsersChanged();

protected:
    void attached() override;

private:
    struct Chip
    {
        AdminAnnouncementAudienceUser user;
        ClockAnimation *controller = nullptr;
        bool removing = false;
    };

    void reconcileChips(bool animate);
    ClockAnimation *chipController(double value);
    int chipDuration() const;
    QSet<qint64> selectedIds() const;

    qint64 m_adminUserId = 0;
    QVariantList m_selectedUsers;
    QSet<qint64> m_invalidIds;
    QString m_searchText;
    QList<AdminAnnouncementAudienceUser> m_results;
    QList<std::shared_ptr<Chip>> m_chips;
    std::unique_ptr<ClockTimer> m_debounce;
    std::optional<CancelToken> m_cancel;
    int m_requestGeneration = 0;
    int m_page = 0;
    bool m_hasMore = false;
    bool m_loading = false;
    QString m_errorText;
    Subscription m_adminSubscription;
};

// A picker's user record from its QML map.
AdminAnnouncementAudienceUser adminAudienceUserOf(const QVariantMap &map);
QVariantMap adminAudienceUserMap(const AdminAnnouncementAudienceUser &user);

} // namespace melodeck
