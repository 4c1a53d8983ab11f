#pragma once

#include "../../core/client_test_support.h"
#include "standin_client.h"

#include <memory>

namespace melodeck::standin::test {

// A registry whose shared client talks to the stand-in, signed in as `email`, with the areas'
// `overrides` (the ports they fill).
inline std::unique_ptr<melodeck::test::TestRegistry>
signedInRegistry(StandinClient &service, const QString &email, std::vector<Override> overrides = {})
{
    const Json tokens = service.signIn(email);
    overrides.push_back(appConfigProvider.overrideWithValue(
        AppConfig({{QStringLiteral("API_BASE_URL"), service.standin().baseUrl()}})));
    auto registry = std::make_unique<melodeck::test::TestRegistry>(std::move(overrides));
    registry->secureStorage->values.insert(
        QStringLiteral("access_token"),
        QString::fromStdString(tokens["access_token"].get<std::string>()));
    registry->secureStorage->values.insert(
        QStringLiteral("refresh_token"),
        QString::fromStdString(tokens["refresh_token"].get<std::string>()));
    return registry;
}

} // namespace melodeck::standin::test
