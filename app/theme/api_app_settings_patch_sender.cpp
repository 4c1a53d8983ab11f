/*
 * Turns a settings patch into one PATCH request and finishes when that call does.
 */
#include "theme/api_app_settings_patch_sender.h"

#include "core/api_client.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<> ApiAppSettingsPatchSender::send(nlohmann::ordered_json patch)
{
    co_await m_client->patch(u"/user/me/app-settings"_s, std::move(patch));
}

} // namespace melodeck
