#pragma once

#include "theme/app_settings_patch_sender.h"

#include <memory>

namespace melodeck {

class ApiClient;

// Sends the patch through the shared HTTP client: PATCH "/user/me/app-settings".
class ApiAppSettingsPatchSender final : public AppSettingsPatchSender
{
public:
    explicit ApiAppSettingsPatchSender(std::shared_ptr<ApiClient> client)
        : m_client(std::move(client))
    {
    }
    QCoro::Task<> send(nlohmann::ordered_json patch) override;

private:
    std::shared_ptr<ApiClient> m_client;
};

} // namespace melodeck
