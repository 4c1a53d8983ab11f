#pragma once

#include "audio/audio_session.h"

#include <QCoroTask>

#include <memory>

namespace melodeck {

// Configures the process's audio session for music playback and activates it (before every
// load and play of a recording).
QCoro::Task<> ensurePlaybackAudioSession(std::shared_ptr<AudioSession> session);

} // namespace melodeck
