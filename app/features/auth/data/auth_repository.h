#pragma once

#include "core/api_client.h"
#include "models/api/token_pair.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// The service's sign-in resources. The interface language travels in the header "lang";
// failures of the shared client reach the caller unchanged.
class AuthRepository
{
public:
    explicit AuthRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client)) {}

    // Asks the service to mail a one-time code to the (normalised) address.
    QCoro::Task<void> requestOtp(QString email, std::optional<QString> languageCode = std::nullopt);
    QCoro::Task<TokenPair> confirmOtp(QString email, QString code);
    QCoro::Task<TokenPair> signInWithGoogle(QString idToken, QString languageCode,
                                            std::optional<QString> oneTimePassword = std::nullopt);

private:
    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;

} // namespace melodeck
