/*
 * Builds the audio presets as plain values; the desktop session accepts any of them and completes
 * at once.
 */
#include "audio/audio_session.h"

namespace melodeck {

AudioSessionConfiguration AudioSessionConfiguration::musicPlayback()
{
    // The member defaults are this preset.
    return {};
}

AudioSessionConfiguration AudioSessionConfiguration::interfaceSounds()
{
    // Values follow the declaration order of the fields; the last two are pausesWhenDucked and
    // allowsBluetoothInput.
    return {Category::ambient,
            ContentType::sonification,
            Usage::notificationEvent,
            FocusGain::gainTransient,
            false,
            false};
}

AudioSessionConfiguration AudioSessionConfiguration::playAndRecord()
{
    return {Category::playAndRecord,
            ContentType::speech,
            Usage::voiceCommunication,
            FocusGain::gain,
            true,
            true};
}

QCoro::Task<> DesktopAudioSession::configure(AudioSessionConfiguration)
{
    // Makes this a coroutine, so the caller gets a finished task.
    co_return;
}

QCoro::Task<> DesktopAudioSession::activate()
{
    co_return;
}

} // namespace melodeck
