#pragma once

#include "admin_announcement_dialog_host.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "features/admin/presentation/admin_announcement_view.h"
#include "registry/async_value.h"
#include "registry/subscription.h"

#include <QVariantList>

namespace melodeck {

// The announcements page: its list (cards in the service's order), the busy flag that holds
// while the editor is open or a card operation runs, and the operations themselves. Every
// result is dropped once the page went or the admin changed.
class AdminScreenState : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool adminPresent READ adminPresent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
public:
    explicit AdminScreenState(QObject *parent = nullptr);

    bool adminPresent() const { return adminId().has_value(); }
    bool busy() const { return m_busy; }
    bool loading() const;
    bool hasError() const;
    QString errorMessage() const;
    bool empty() const;
    QVariantList cards() const { return m_cards; }

    // The card menu of `announcement` (a card map, or its newer copy).
    Q_INVOKABLE QVariantList menu(const QVariant &announcement) const;
    // Loads the list again; `refreshFinished` follows once it is in.
    Q_INVOKABLE void refresh();
    // With nothing: a new announcement.
    Q_INVOKABLE void edit(const QVariant &announcement);
    Q_INVOKABLE void act(const QVariant &announcement, const QString &action);

    QCoro::Task<> runEdit(std::optional<AdminAnnouncement> announcement);
    QCoro::Task<> runRefresh();
    QCoro::Task<> runAct(AdminAnnouncement announcement, AnnouncementMenuAction action);

Q_SIGNALS:
    void changed();
    void refreshFinished();

protected:
    void attached() override;
    void languageSwitched() override;

private:
    void listChanged();
    void setBusy(bool busy);
    void showError(std::exception_ptr error);
    void failed(std::exception_ptr error, qint64 adminId);
    QCoro::Task<> perform(const AdminAnnouncement &announcement, AnnouncementMenuAction action,
                          bool push, qint64 adminId);

    AsyncValue<QList<AdminAnnouncement>> m_list = AsyncValue<QList<AdminAnnouncement>>::loading();
    QVariantList m_cards;
    Subscription m_listSubscription;
    Subscription m_adminSubscription;
    bool m_busy = false;
};

} // namespace melodeck
