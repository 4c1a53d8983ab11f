/*
 * Awaits the configuration before starting the activation, so an exception from the first step
 * prevents the second.
 */
#include "features/song_recordings/session/playback_audio_session.h"

namespace melodeck {

QCoro::Task<> ensurePlaybackAudioSession(std::shared_ptr<AudioSession> session)
{
    auto configured = session->configure(AudioSessionConfiguration::musicPlayback());
    co_await configured;
    auto activated = session->activate();
    co_await activated;
}

} // namespace melodeck
