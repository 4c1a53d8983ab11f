#pragma once

#include "features/auth/domain/login_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <exception>

namespace melodeck {

// The e-mail step: whether the typed address is valid, and the code request.
class LoginNotifier : public Notifier<LoginState>
{
    Q_OBJECT
    Q_PROPERTY(bool isEmailValid READ isEmailValid NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
public:
    explicit LoginNotifier(Ref &ref) : Notifier<LoginState>(ref, LoginState{}) {}

    Q_INVOKABLE void validateEmail(const QString &email);
    Q_INVOKABLE void reset();
    // True when the service accepted the request; nothing is sent for an invalid address.
    QCoro::Task<bool> requestOtp(QString email);

    // A failure whose reply is a bot-challenge page rather than the service's own error.
    static bool isHtmlChallenge(std::exception_ptr failure);

    bool isEmailValid() const { return state().isEmailValid; }
    bool isLoading() const { return state().isLoading; }
};

extern const NotifierProvider<LoginNotifier> loginNotifierProvider;

} // namespace melodeck
