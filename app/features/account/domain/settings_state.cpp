/*
 * Derives a copy of the settings with the microphone's id and label cleared together, leaving the
 * original unchanged.
 */
#include "features/account/domain/settings_state.h"

namespace melodeck {

SettingsState SettingsState::withoutMicrophoneInputDevice() const
{
    SettingsState copy = *this;
    copy.selectedMicrophoneInputDeviceId.reset();
    copy.selectedMicrophoneInputDeviceLabel.reset();
    return copy;
}

} // namespace melodeck
