#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// `disabled` and `permanentlyDenied` come from systems whose permission facility reports them;
// this program's status gives enabled, notDetermined or restricted.
enum class MicrophonePermissionState {
    enabled,
    disabled,
    notDetermined,
    permanentlyDenied,
    restricted
};

struct MicrophoneInputDevice
{
    QString id;
    QString label;

    bool operator==(const MicrophoneInputDevice &) const = default;
};

// Whether the program may record, which inputs exist and whether the chosen one is among them.
struct MicrophonePermissionStatus
{
    MicrophonePermissionState state = MicrophonePermissionState::notDetermined;
    // In the system's order; empty without permission or when listing failed.
    QList<MicrophoneInputDevice> inputDevices;
    // Absent: the system's default input.
    std::optional<QString> selectedDeviceId;
    std::optional<QString> selectedDeviceLabel;
    bool inputDevicesFailed = false;
    bool linuxDependenciesMissing = false;

    static constexpr auto kDefaultLabelKey = "permission_preferences.microphone_source_default";
    static constexpr auto kMissingLabelKey = "permission_preferences.microphone_source_missing";

    bool selectedDeviceIsAvailable() const;
    // The stored label, or one of the two keys above (to be translated) for no choice or no label.
    QString effectiveSelectedDeviceLabel() const;
    bool effectiveSelectedDeviceLabelIsTranslationKey() const;

    bool operator==(const MicrophonePermissionStatus &) const = default;
};

} // namespace melodeck
