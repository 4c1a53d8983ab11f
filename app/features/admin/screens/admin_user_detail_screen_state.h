#pragma once

#include "components/screen_state.h"
#include "features/admin/application/admin_stats_providers.h"
#include "features/admin/presentation/admin_user_profile.h"
#include "registry/provider_container.h"

#include <QHash>
#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// One user's detail page: the directory row shows at once, the detail replaces it when it
// arrives and stays through a failed refresh of the same user by the same admin; a
// "ADMIN_USER_NOT_FOUND" shows the not-found state alone.
class AdminUserDetailScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 userId MEMBER m_userId)
    Q_PROPERTY(QVariant initialUser MEMBER m_initialUser)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantMap identity READ identity NOTIFY changed)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY changed)
    Q_PROPERTY(QVariantMap storage READ storage NOTIFY changed)
    Q_PROPERTY(QVariantList latestActivity READ latestActivity NOTIFY changed)
    Q_PROPERTY(QVariantList organizations READ organizations NOTIFY changed)
    Q_PROPERTY(QVariantList devices READ devices NOTIFY changed)
    Q_PROPERTY(int olderDevices READ olderDevices NOTIFY changed)
    Q_PROPERTY(QVariantList activityBars READ activityBars NOTIFY changed)
    Q_PROPERTY(QVariant appClients READ appClients NOTIFY changed)
    Q_PROPERTY(QString expandedPlatform READ expandedPlatform NOTIFY changed)
    Q_PROPERTY(QVariant identities READ identities NOTIFY changed)
    Q_PROPERTY(bool olderDevicesOpen READ olderDevicesOpen WRITE setOlderDevicesOpen NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool notFound READ notFound NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    explicit AdminUserDetailScreenState(QObject *parent = nullptr);

    bool hasUser() const { return shown().user.has_value(); }
    bool hasDetail() const { return m_detail.has_value(); }
    QString title() const;
    QVariantMap identity() const;
    QVariantMap counts() const;
    QVariantMap storage() const;
    QVariantList latestActivity() const;
    QVariantList organizations() const;
    QVariantList devices() const;
    int olderDevices() const;
    QVariantList activityBars() const;
    // Null while no user is shown; then one entry per installation in the record's order.
    QVariant appClients() const;
    QString expandedPlatform() const { return m_expandedPlatform.value_or(QString()); }
    // Null while no detail is loaded.
    QVariant identities() const;
    // The older devices' disclosure, kept per user while the page lives.
    bool olderDevicesOpen() const;
    void setOlderDevicesOpen(bool open);
    bool failed() const { return m_value.hasError() && !m_value.isLoading(); }
    bool notFound() const;
    QString errorMessage() const;

    // Asks the detail again; the page shows the outcome through the watched value, and
    // `refreshFinished` follows once it is in.
    Q_INVOKABLE void refresh();
    // Every installation of that platform opens, or closes when it was open.
    Q_INVOKABLE void toggleClient(const QString &platform);
    Q_INVOKABLE void openOrganization(QQuickItem *from, int index, bool workspaceLayout);

Q_SIGNALS:
    void changed();
    void refreshFinished();

private:
    void attached() override;
    QCoro::Task<> runRefresh();
    void languageSwitched() override { Q_EMIT changed(); }
    void arrived(const AsyncValue<AdminUserDetail> &value);
    AdminProfileData shown() const;

    qint64 m_userId = 0;
    QVariant m_initialUser;
    Subscription m_subscription;
    Subscription m_adminSubscription;
    AsyncValue<AdminUserDetail> m_value = AsyncValue<AdminUserDetail>::loading();
    std::optional<std::pair<std::optional<qint64>, qint64>> m_seen;
    std::optional<AdminUserDetail> m_detail;
    std::optional<QString> m_expandedPlatform;
    QHash<QString, bool> m_disclosures;
};

} // namespace melodeck
