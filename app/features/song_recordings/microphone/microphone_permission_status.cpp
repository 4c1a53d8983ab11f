/*
 * Answers which input is in effect and what to call it, from the id and label stored in the status
 * and the inputs it lists.
 */
#include "features/song_recordings/microphone/microphone_permission_status.h"

#include <algorithm>

namespace melodeck {

bool MicrophonePermissionStatus::selectedDeviceIsAvailable() const
{
    if (!selectedDeviceId)
        return true;
    // A chosen id counts as unavailable whenever the list is empty, including when permission is
    // absent or listing failed.
    return std::any_of(
        inputDevices.begin(), inputDevices.end(),
        [&](const MicrophoneInputDevice &device) { return device.id == *selectedDeviceId; });
}

QString MicrophonePermissionStatus::effectiveSelectedDeviceLabel() const
{
    if (!selectedDeviceId)
        return QString::fromLatin1(kDefaultLabelKey);
    return selectedDeviceLabel.value_or(QString::fromLatin1(kMissingLabelKey));
}

bool MicrophonePermissionStatus::effectiveSelectedDeviceLabelIsTranslationKey() const
{
    return !selectedDeviceId || !selectedDeviceLabel;
}

} // namespace melodeck
