/*
 * Awaits the deletion outside the try block and the revocation inside it, so that only the
 * deletion can fail the caller.
 */
#include "features/auth/application/account_deletion.h"

#include "core/with_timeout.h"

#include <QLoggingCategory>

// Messages start at info level by default, so the debug line below appears only when debug output
// is enabled for this category.
Q_LOGGING_CATEGORY(lcAccountDeletion, "melodeck.auth", QtInfoMsg)

namespace melodeck {

namespace {

constexpr Milliseconds kRevocationLimit{5000};

// Gives the void task a value, so that the optional from withTimeout tells the outcomes apart: a
// value means finished, nullopt means the limit came first.
QCoro::Task<bool> revoked(std::function<QCoro::Task<void>()> revoke)
{
    co_await revoke();
    co_return true;
}

} // namespace

QCoro::Task<void> deleteAccountWithGoogleCleanup(Clock &clock,
                                                 std::function<QCoro::Task<void>()> deleteAccount,
                                                 std::function<QCoro::Task<void>()> revokeGoogle)
{
    co_await deleteAccount();
    // Stays false after both a time-out and an exception, which therefore end in the same log
    // line.
    bool completed = false;
    try {
        QCoro::Task<bool> revocation = revoked(std::move(revokeGoogle));
        const std::optional<bool> outcome =
            co_await withTimeout(clock, kRevocationLimit, std::move(revocation));
        completed = outcome.has_value();
    } catch (...) {
    }
    if (!completed)
        qCDebug(lcAccountDeletion) << "[auth] Account deleted; Google revocation did not complete.";
}

} // namespace melodeck
