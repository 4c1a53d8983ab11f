#pragma once

#include "async/clock.h"

#include <QCoroTask>

#include <functional>

namespace melodeck {

// Deletes the account, then revokes the Google access the sign-in was given. A failed
// deletion reaches the caller and nothing is revoked; the revocation gets 5 s and its
// failure (or time-out) is only logged, since the account is already gone.
QCoro::Task<void> deleteAccountWithGoogleCleanup(Clock &clock,
                                                 std::function<QCoro::Task<void>()> deleteAccount,
                                                 std::function<QCoro::Task<void>()> revokeGoogle);

} // namespace melodeck
