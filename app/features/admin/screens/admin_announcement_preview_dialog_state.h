#pragma once

#include "admin_announcement_dialog_host.h"
#include "features/admin/domain/admin_announcement_records.h"
#include "registry/subscription.h"

#include <QDateTime>
#include <QVariantMap>

namespace melodeck {

// The preview dialog: whether one user (the admin at first) would see one announcement at one
// moment (none: the service's time), and what that user would get.
class AdminAnnouncementPreviewDialogState : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 announcementId MEMBER m_announcementId NOTIFY changed)
    Q_PROPERTY(qint64 adminUserId READ adminUserId WRITE setAdminUserId NOTIFY changed)
    Q_PROPERTY(QString userIdText MEMBER m_userIdText NOTIFY changed)
    // A local date-time, or undefined for none.
    Q_PROPERTY(QVariant moment READ moment WRITE setMoment NOTIFY changed)
    Q_PROPERTY(bool authorized READ authorized NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(QString verdict READ verdict NOTIFY changed)
    Q_PROPERTY(QString reasonLine READ reasonLine NOTIFY changed)
    // {title, body, imageUrl, ctaLabel} of the item, texts only; empty without an item.
    Q_PROPERTY(QVariantMap item READ item NOTIFY changed)
    Q_PROPERTY(QString itemJson READ itemJson NOTIFY changed)
    Q_PROPERTY(bool detailsOpen MEMBER m_detailsOpen NOTIFY changed)
public:
    explicit AdminAnnouncementPreviewDialogState(QObject *parent = nullptr);

    qint64 adminUserId() const { return m_adminUserId; }
    void setAdminUserId(qint64 id);
    QVariant moment() const { return m_moment ? QVariant(*m_moment) : QVariant(); }
    void setMoment(const QVariant &moment);
    bool authorized() const { return adminId() == m_adminUserId; }
    bool loading() const { return m_loading; }
    QString errorText() const { return m_errorText; }
    bool hasPreview() const { return m_preview.has_value(); }
    QString verdict() const;
    QString reasonLine() const;
    QVariantMap item() const;
    QString itemJson() const;

    Q_INVOKABLE void load();
    QCoro::Task<> runLoad();

Q_SIGNALS:
    void changed();

protected:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }

private:
    qint64 m_announcementId = 0;
    qint64 m_adminUserId = 0;
    QString m_userIdText;
    std::optional<QDateTime> m_moment;
    std::optional<AdminAnnouncementPreview> m_preview;
    QString m_errorText;
    bool m_loading = false;
    bool m_detailsOpen = false;
    Subscription m_adminSubscription;
};

} // namespace melodeck
