#pragma once

#include "models/api/user_app_settings_response.h"
#include "registry/provider.h"

namespace melodeck {

// The account's display defaults for the viewer. Until the account settings area
// provides them, the service's own defaults (a default-constructed record).
extern const Provider<UserAppSettingsResponse> accountDisplayDefaultsProvider;

} // namespace melodeck
