#pragma once

#include "registry/async_value.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace melodeck {

class ProviderContainer;

enum class MicrophoneAccessState {
    enabled,
    disabled,
    notDetermined,
    permanentlyDenied,
    restricted
};

struct MicrophoneInput
{
    QString id;
    QString label;
    bool operator==(const MicrophoneInput &) const = default;
};

// Whether recordings may use the microphone, the inputs found and the one the user chose.
struct MicrophoneAccessStatus
{
    MicrophoneAccessState state = MicrophoneAccessState::notDetermined;
    QList<MicrophoneInput> inputDevices;
    std::optional<QString> selectedDeviceId;
    std::optional<QString> selectedDeviceLabel;
    bool inputDevicesFailed = false;

    // The chosen input's label, or the translation key of the system default (nothing
    // chosen) or of a chosen input without a stored label.
    QString effectiveSelectedDeviceLabel() const;
    bool effectiveSelectedDeviceLabelIsTranslationKey() const;
    bool operator==(const MicrophoneAccessStatus &) const = default;
};

// The microphone as the settings reach it, until the recordings area overrides the port:
// ask for access (true when granted), open the system's settings page (true when opened),
// read the status afresh or recompute it later. The defaults do
// nothing visible: access is refused, nothing opens, and reading fails with
// AreaNotBuiltError.
struct MicrophonePort
{
    std::function<QCoro::Task<bool>(ProviderContainer &)> requestPermission;
    std::function<bool(ProviderContainer &)> openSystemSettings = [](ProviderContainer &) {
        return false;
    };
    std::function<QCoro::Task<MicrophoneAccessStatus>(ProviderContainer &)> refreshStatus;
    // Recomputes the status later (after a return to the foreground, or a new choice).
    std::function<void(ProviderContainer &)> invalidateStatus = [](ProviderContainer &) {};

    MicrophonePort();
};

extern const Provider<MicrophonePort> microphonePortProvider;
// Watched; its default failed to load (AreaNotBuiltError): the tile says the state is unknown,
// offers no action and no input row.
extern const Provider<AsyncValue<MicrophoneAccessStatus>> microphoneStatusPortProvider;

} // namespace melodeck
