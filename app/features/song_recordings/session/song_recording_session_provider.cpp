/*
 * Wires the recording session together: the account's microphone choice becomes the starting
 * input, the factories supply an audio player and a recorder, and the finished session owns the
 * player and platform built around them.
 */
#include "features/song_recordings/session/song_recording_session_provider.h"

#include "features/song_recordings/capture/record_recording_platform.h"
#include "features/song_recordings/session/playback_audio_session.h"
#include "features/song_recordings/session/recording_session_controller.h"
#include "platform_providers.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<QString> recordingTakeFolderProvider{u"recordingTakeFolderProvider"_s,
                                                    [](Ref &) { return QDir::tempPath(); }};

RecordingInputDevice selectedInputFromSettings(const MicrophoneChoice &choice)
{
    const QString id = choice.selectedMicrophoneInputDeviceId.value_or(QString()).trimmed();
    if (id.isEmpty())
        return RecordingInputDevice::systemDefault();
    // The label falls back to the id so that the input has a name to show: id " usb-1 " with a
    // blank label gives "usb-1" for both.
    const QString label = choice.selectedMicrophoneInputDeviceLabel.value_or(QString()).trimmed();
    return {id, label.isEmpty() ? id : label, false};
}

const NotifierProvider<RecordingSessionController> songRecordingSessionProvider{
    u"songRecordingSessionProvider"_s,
    NotifierProvider<RecordingSessionController>::Create([](Ref &ref) {
        // Read once: a later change of the choice does not rebuild the session.
        const RecordingInputDevice input =
            selectedInputFromSettings(ref.read(microphoneChoiceProvider));
        // The audio session is read once and captured; the player runs this callback before its
        // loads and plays.
        auto player = std::make_unique<RecordingPlayerController>(
            [session = ref.read(audioSessionProvider)] {
                return ensurePlaybackAudioSession(session);
            },
            ref.read(audioPlayerFactoryProvider)());
        auto platform = std::make_unique<RecordRecordingPlatform>(
            ref.read(microphoneRecorderFactoryProvider)(), ref.clock(),
            ref.read(recordingTakeFolderProvider), linuxDependenciesUnavailable());
        auto session = std::make_unique<RecordingSessionController>(ref, input, std::move(platform),
                                                                    std::move(player));
        // Reached through the session because the local `player` is empty after the move.
        // Subscribing here, once, means nobody receives a session whose player is not listening.
        session->player().initialize();
        return session;
    })};

} // namespace melodeck
