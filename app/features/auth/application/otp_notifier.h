#pragma once

#include "features/auth/domain/otp_state.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The code step of the e-mail sign-in: confirms the six-character code and records the session.
class OtpNotifier : public Notifier<OtpState>
{
    Q_OBJECT
public:
    explicit OtpNotifier(Ref &ref) : Notifier<OtpState>(ref, OtpState{}) {}

    // True when the user is signed in; a code of any length but 6 sends nothing.
    QCoro::Task<bool> confirmOtp(QString email, QString code);
    void setError(bool hasError);
};

extern const NotifierProvider<OtpNotifier> otpNotifierProvider;

} // namespace melodeck
