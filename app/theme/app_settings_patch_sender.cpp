/*
 * Defines the provider that hands out the settings sender: it wraps the shared API client, and
 * callers see just the abstract interface.
 */
#include "theme/app_settings_patch_sender.h"

#include "core/api_client_provider.h"
#include "theme/api_app_settings_patch_sender.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<AppSettingsPatchSender>> appSettingsPatchSenderProvider{
    u"appSettingsPatchSenderProvider"_s, [](Ref &ref) -> std::shared_ptr<AppSettingsPatchSender> {
        return std::make_shared<ApiAppSettingsPatchSender>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
