#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace melodeck {

// Obtains a Google identity token for the sign-in flow, and forgets or revokes the
// Google access it was given.
class GoogleIdentityClient
{
public:
    virtual ~GoogleIdentityClient() = default;

    // Throws GoogleIdentityConfigurationException when the client is not configured.
    virtual QCoro::Task<void> initialize() = 0;
    // The identity token; none when the user cancelled or denied access.
    virtual QCoro::Task<std::optional<QString>> authenticate() = 0;
    // Ends a run in progress, which then yields none.
    virtual QCoro::Task<void> cancel() = 0;
    // Cancels and forgets the kept Google access token; sends nothing.
    virtual QCoro::Task<void> signOut() = 0;
    // Cancels and revokes the kept Google access token.
    virtual QCoro::Task<void> disconnect() = 0;
};

} // namespace melodeck
