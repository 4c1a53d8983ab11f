#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// What the profile shows of the signed-in user, the invitations and the organisations, and
// its account actions: the pull-to-refresh, signing out and deleting the account.
class ProfileScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    // The current accent in its stored form, which the avatar draws with.
    Q_PROPERTY(QString themeValue READ themeValue NOTIFY changed)
    // The organisations row's subtitle and, with pending invitations, its invitation line.
    Q_PROPERTY(QString organizationsSubtitle READ organizationsSubtitle NOTIFY changed)
    Q_PROPERTY(int pendingInvitations READ pendingInvitations NOTIFY changed)
    Q_PROPERTY(QString invitationsLine READ invitationsLine NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ProfileScreenState(QObject *parent = nullptr) : QObject(parent) {}

    bool hasUser() const;
    QString displayName() const;
    QString email() const;
    QString photoUrl() const;
    QString firstName() const;
    QString lastName() const;
    QString themeValue() const;
    QString organizationsSubtitle() const;
    int pendingInvitations() const;
    QString invitationsLine() const;
    bool busy() const { return m_busy; }

    // Reloads the user, invitations, organisations and members; `refreshed` follows.
    Q_INVOKABLE void refresh();
    // After the user confirmed: unregister the device, sign out, the sign-in screen.
    Q_INVOKABLE void logOut();
    // The e-mail to type before a deletion; without one, the failure toast and "".
    Q_INVOKABLE QString deletionEmail();
    // After the user typed the address and confirmed.
    Q_INVOKABLE void deleteAccount();

    QCoro::Task<void> refreshAll();
    QCoro::Task<void> signOut();
    QCoro::Task<void> deleteAndSignOut();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void busyChanged();
    void refreshed();

private:
    void setBusy(bool busy);

    QPointer<ProviderContainer> m_container;
    std::vector<Subscription> m_subscriptions;
    bool m_busy = false;
};

} // namespace melodeck
