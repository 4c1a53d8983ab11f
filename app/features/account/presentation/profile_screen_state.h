#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "models/api/user_response.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

// What the profile shows of the signed-in user, the invitations and the organisations, and
// its account actions: the pull-to-refresh, signing out and deleting the account.
class ProfileScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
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
    explicit ProfileScreenState(QObject *parent = nullptr);

    bool hasUser() const { return m_shown.user.has_value(); }
    QString displayName() const;
    QString email() const;
    QString photoUrl() const;
    QString firstName() const;
    QString lastName() const;
    QString themeValue() const { return m_shown.themeValue; }
    QString organizationsSubtitle() const;
    int pendingInvitations() const { return m_shown.pendingInvitations; }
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

Q_SIGNALS:
    void changed();
    void busyChanged();
    void refreshed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    // What the screen shows, read again on the turn after a change of the user, the
    // invitations, the organisations or the accent (never while one of them rebuilds).
    struct Shown
    {
        std::optional<UserResponse> user;
        int organizations = 0;
        int pendingInvitations = 0;
        QString themeValue;
    };
    void readShown();
    void setBusy(bool busy);

    CoalescedCall m_reread{this, [this] { readShown(); }};
    Shown m_shown;
    bool m_busy = false;
};

} // namespace melodeck
