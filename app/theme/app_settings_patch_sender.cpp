#include "theme/app_settings_patch_sender.h"

#include "registry/provider_errors.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<std::shared_ptr<AppSettingsPatchSender>> appSettingsPatchSenderProvider{
    u"appSettingsPatchSenderProvider"_s, [](Ref &) -> std::shared_ptr<AppSettingsPatchSender> {
        throw ProgrammingError("appSettingsPatchSenderProvider must be overridden");
    }};

} // namespace melodeck
