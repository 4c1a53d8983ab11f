#pragma once

#include "components/screen_state.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// What the announcement screens' states share: the registry, the admin check and the dialogs
// they ask for. A dialog goes out as `dialogRequested` (the screen opens it as the named route
// and hands its result to `answerDialog`); the state waits for that answer.
class AdminAnnouncementDialogHost : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit AdminAnnouncementDialogHost(QObject *parent = nullptr) : ScreenState(parent) {}

    std::optional<qint64> adminId() const;
    // Still here and still the same admin.
    bool sameAdmin(std::optional<qint64> adminId) const;

    // Undefined when the dialog was dismissed.
    Q_INVOKABLE void answerDialog(const QVariant &result);
    QCoro::Task<QVariant> ask(QString routeName, QString source, QVariantMap properties,
                              bool barrierDismissible = true);
    // The shared confirmation: true only for a confirmation.
    QCoro::Task<bool> confirm(QString routeName, QString title, QString message,
                              QString confirmLabel, bool destructive);

Q_SIGNALS:
    void dialogRequested(const QString &routeName, const QString &source,
                         const QVariantMap &properties, bool barrierDismissible);
    void dialogAnswered(const QVariant &result);
};

// Whether the admin a dialog was opened for is still the admin: AdminAnnouncementAccess {
// adminUserId: 7 } gives `authorized`, kept current.
class AdminAnnouncementAccess : public AdminAnnouncementDialogHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 adminUserId MEMBER m_adminUserId NOTIFY changed)
    Q_PROPERTY(bool authorized READ authorized NOTIFY changed)
public:
    using AdminAnnouncementDialogHost::AdminAnnouncementDialogHost;
    bool authorized() const { return adminId() == m_adminUserId; }

Q_SIGNALS:
    void changed();

protected:
    void attached() override;

private:
    qint64 m_adminUserId = 0;
};

// A dialog of this module by file name: "AdminAnnouncementPreviewDialog".
QString adminAnnouncementDialogSource(const QString &name);

} // namespace melodeck
