#pragma once

#include "registry/provider.h"

namespace melodeck {

class ProviderContainer;

enum class PushNotificationPermissionState { enabled, disabled, quiet, notDetermined, unsupported };

struct PushNotificationPermissionStatus
{
    PushNotificationPermissionState state = PushNotificationPermissionState::unsupported;
    // Whether the notice may offer to open the system settings.
    bool canOpenSettings = false;

    bool operator==(const PushNotificationPermissionStatus &) const = default;
};

// This build has no push messaging: always unsupported, at once.
extern const FutureProvider<PushNotificationPermissionStatus>
    pushNotificationPermissionStatusProvider;

// After the program comes back to the foreground: the status is asked again (the user may
// have changed the system settings meanwhile) and the device registration runs again.
void refreshPushNotificationPermissionAfterResume(ProviderContainer &container);

// Opens the system's notification settings for the program; false where there are none.
bool openSystemNotificationSettings();

} // namespace melodeck
