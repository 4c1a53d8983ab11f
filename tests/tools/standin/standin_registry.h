#pragma once

#include "../../core/client_test_support.h"
#include "standin_client.h"

#include <memory>

namespace melodeck::standin::test {

// A registry whose shared client talks to the stand-in, signed in as `email`.
inline std::unique_ptr<melodeck::test::TestRegistry> signedInRegistry(StandinClient &service,
                                                                      const QString &email)
{
    const Json tokens = service.signIn(email);
    auto registry = std::make_unique<melodeck::test::TestRegistry>(
        std::vector<Override>{appConfigProvider.overrideWithValue(
            AppConfig({{QStringLiteral("API_BASE_URL"), service.standin().baseUrl()}}))});
    registry->secureStorage->values.insert(
        QStringLiteral("access_token"),
        QString::fromStdString(tokens["access_token"].get<std::string>()));
    registry->secureStorage->values.insert(
        QStringLiteral("refresh_token"),
        QString::fromStdString(tokens["refresh_token"].get<std::string>()));
    return registry;
}

} // namespace melodeck::standin::test
