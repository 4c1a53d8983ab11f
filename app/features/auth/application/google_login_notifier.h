#pragma once

#include "features/auth/domain/google_login_state.h"
#include "models/api/token_pair.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace melodeck {

// Turns a Google identity token into a session of the service, with the e-mail
// confirmation step the service may ask for first. Every failure ends in a short error
// key; a run that was cancelled or replaced never changes the state or signs anybody in.
class GoogleLoginNotifier : public Notifier<GoogleLoginState>
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    using TokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

    explicit GoogleLoginNotifier(Ref &ref) : Notifier<GoogleLoginState>(ref, GoogleLoginState{}) {}

    // Signs in with the identity client's browser flow.
    QCoro::Task<void> signIn(QString languageCode);
    QCoro::Task<void> run(TokenSource tokenSource, QString languageCode);
    QCoro::Task<void> confirmEmail(QString code);
    QCoro::Task<void> cancelDesktopSignIn();
    void cancelConfirmation();
    void clearError();

    bool isLoading() const { return state().isLoading; }

private:
    // The holder is still alive and no cancel or new sign-in came since `run` started.
    bool isCurrent(const AliveGuard &alive, int run) const { return alive && m_runCounter == run; }
    QCoro::Task<void> complete(TokenPair pair, int run);
    QCoro::Task<void> handleSignInFailure(std::exception_ptr failure, QString idToken, int run);
    void forgetPending();
    void publishIdle() { setState(GoogleLoginState{}); }

    std::optional<QString> m_pendingIdToken;
    std::optional<QString> m_pendingEmail;
    QString m_languageCode = QStringLiteral("en");
    int m_runCounter = 0;
};

extern const NotifierProvider<GoogleLoginNotifier> googleLoginProvider;

} // namespace melodeck
