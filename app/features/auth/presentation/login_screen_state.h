#pragma once

#include "components/screen_state.h"
#include "features/auth/domain/auth_state.h"
#include "features/auth/domain/google_login_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The login screen's state: the e-mail field with its code request, the Google button,
// and the hand-over to the signed-in root once a session is active (at most once).
class LoginScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(bool requestingCode READ requestingCode NOTIFY changed)
    Q_PROPERTY(bool canRequestCode READ canRequestCode NOTIFY changed)
    Q_PROPERTY(bool fieldReadOnly READ fieldReadOnly NOTIFY changed)
    Q_PROPERTY(bool googleLoading READ googleLoading NOTIFY changed)
    Q_PROPERTY(bool googleEnabled READ googleEnabled NOTIFY changed)
    // Shown after the service ended the session: the screen says so, with the address in.
    Q_PROPERTY(bool sessionEnded READ sessionEnded NOTIFY changed)
public:
    explicit LoginScreenState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString emailError() const { return m_emailError; }
    bool requestingCode() const;
    bool providerSignInRunning() const;
    bool canRequestCode() const;
    bool fieldReadOnly() const { return requestingCode() || providerSignInRunning(); }
    bool googleLoading() const;
    bool googleEnabled() const;
    bool sessionEnded() const { return m_sessionEnded; }

    // The send button.
    Q_INVOKABLE void requestCode() { handleRequestOtp(); }
    // Enter in the field: only while the send button would be enabled.
    Q_INVOKABLE void submitEmail();
    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void cancelGoogleSignIn();

    QCoro::Task<void> handleRequestOtp();

Q_SIGNALS:
    void emailChanged();
    void changed();

private:
    void attached() override;
    void onSessionChanged(const std::optional<AuthState> &previous,
                          const std::optional<AuthState> &next);
    void onGoogleChanged(const GoogleLoginState &previous, const GoogleLoginState &next);
    void prefillFromSession();
    void redirectIfAuthenticated(const std::optional<AuthState> &session);
    QCoro::Task<void> handOver();
    QCoro::Task<void> showGoogleConfirmation(QString address);
    std::optional<AuthState> currentSession() const;

    QString m_email;
    QString m_emailError;
    bool m_redirectScheduled = false;
    bool m_emailPrefilled = false;
    bool m_confirmationOpen = false;
    bool m_sessionEnded = false;
    // The code screen opened over this one hands over itself while it is shown.
    QPointer<QQuickItem> m_codeScreen;
};

} // namespace melodeck
