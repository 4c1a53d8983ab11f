#pragma once

#include "registry/provider_container.h"

#include <QCoroTask>
#include <QPointer>

namespace melodeck {

// Signs out from the profile: the device's push registration goes first (given at most
// 2 s; a failure is only logged), then the session, then the sign-in screen. Every step
// runs even when one before it failed.
QCoro::Task<void> resetAuthSession(QPointer<ProviderContainer> container);

enum class AccountDeletionOutcome {
    deleted,   // gone on the service: success toast, then signed out
    signedOut, // refused as unauthorised (401, 403): signed out without a toast
    failed,    // refused otherwise: the error toast, still signed in
};

// Deletes the account on the service (then revokes the Google grant) and signs out. Only
// the deletion request's own failure counts as a failed deletion: once the account is gone,
// a failing sign-out step is logged and the sign-out goes on to the sign-in screen.
QCoro::Task<AccountDeletionOutcome> deleteAccountAndSignOut(QPointer<ProviderContainer> container);

} // namespace melodeck
