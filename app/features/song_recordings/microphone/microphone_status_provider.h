#pragma once

#include "features/song_recordings/microphone/microphone_permission_status.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <stdexcept>

namespace melodeck {

class ProviderContainer;

// The microphone's status, computed with a short-lived recorder that is released before the
// status is produced. It follows the microphone choice and is computed again whenever it is
// invalidated; it never fails (a slow or failing check gives `restricted`).
extern const FutureProvider<MicrophonePermissionStatus> microphonePermissionStatusProvider;

// A permission check that did not answer within its limit.
class MicrophoneCheckTimeout : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Asks the system, then checks with a recorder that may ask the user (8 s each); the status is
// computed again either way. Throws when the final check fails or times out.
QCoro::Task<bool> requestMicrophonePermission(ProviderContainer &container);
// Invalidates the status and answers the fresh one.
QCoro::Task<MicrophonePermissionStatus>
refreshMicrophonePermissionStatus(ProviderContainer &container);
// Invalidates the status (on a return to the foreground).
void refreshMicrophonePermissionAfterResume(ProviderContainer &container);
// Nothing to install: answers false.
QCoro::Task<bool> installLinuxRecordingDependencies();
// Opens the system's microphone settings; false where the platform has none.
QCoro::Task<bool> openSystemMicrophoneSettings(ProviderContainer &container);

} // namespace melodeck
