#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <nlohmann/json.hpp>

#include <memory>

namespace melodeck {

// Sends a change of the account's synced app settings to the service
// (PATCH "/user/me/app-settings" with the patch object as the body).
class AppSettingsPatchSender
{
public:
    virtual ~AppSettingsPatchSender() = default;
    virtual QCoro::Task<> send(nlohmann::ordered_json patch) = 0;
};

// The sender the accent holder uses: by default the shared HTTP client.
extern const Provider<std::shared_ptr<AppSettingsPatchSender>> appSettingsPatchSenderProvider;

} // namespace melodeck
