#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The stand-in for the main screen until the application shell provides it: the signed-in
// user's name and e-mail, and sign-out back to the login screen.
class PlaceholderMainScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY changed)
public:
    explicit PlaceholderMainScreenState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString displayName() const { return m_displayName; }
    QString email() const { return m_email; }
    bool signingOut() const { return m_signingOut; }

    Q_INVOKABLE void signOut() { signOutAndLeave(); }
    QCoro::Task<void> signOutAndLeave();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void readUser();

    Subscription m_subscription;
    QString m_displayName;
    QString m_email;
    bool m_signingOut = false;
};

} // namespace melodeck
