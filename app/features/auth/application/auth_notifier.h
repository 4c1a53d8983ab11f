#pragma once

#include "features/auth/domain/auth_state.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The session: restored from the token store and the preference "auth_email" when first
// watched, moved to signed in by `login` and to signed out by `logout`.
class AuthNotifier : public AsyncNotifier<AuthState>
{
    Q_OBJECT
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
public:
    static constexpr auto emailPreference = "auth_email";

    explicit AuthNotifier(Ref &ref) : AsyncNotifier<AuthState>(ref) {}

    // Stores both tokens and the normalised e-mail, then publishes the signed-in session.
    QCoro::Task<void> login(QString accessToken, QString email, QString refreshToken);
    // Clears the pending notification command, deletes the tokens, the e-mail and the
    // current user's cached records, publishes the signed-out session and signs the
    // Google client out, in that order. Every step runs even when one fails; the first
    // failure then reaches the caller. Returning to sign-in is the caller's part.
    QCoro::Task<void> logout();

    bool isAuthenticated() const;
    QString email() const;

protected:
    QCoro::Task<AuthState> build() override;
};

extern const NotifierProvider<AuthNotifier> authProvider;

} // namespace melodeck
