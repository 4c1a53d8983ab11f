#pragma once

#include "features/song_recordings/domain/recording_input_device.h"
#include "features/song_recordings/ports/microphone_choice_port.h"
#include "registry/provider.h"

#include <QString>

namespace melodeck {

// Where takes are written while they are recorded and after: the system's temporary folder.
extern const Provider<QString> recordingTakeFolderProvider;

// The input of the account's choice: the system default without an id (or a blank one), else
// the id with its label (trimmed; the id when there is none).
RecordingInputDevice selectedInputFromSettings(const MicrophoneChoice &choice);

} // namespace melodeck
