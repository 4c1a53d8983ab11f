#pragma once

#include "audio/audio_player.h"
#include "audio/audio_session.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace melodeck {

class SharedRun;

// One interface sound on a player of its own. A play configures the ambient session, loads
// the asset on the first play (plays in a row share that load) and starts it from the
// beginning; a failure is logged ("Sound effect playback failed for " and the asset) and
// the next play loads the asset again.
class SoundEffectPlayer
{
public:
    // `assetPath` is below the program's resources, e.g. "assets/sounds/message_sent.mp3".
    SoundEffectPlayer(QString assetPath, std::unique_ptr<AudioPlayer> player,
                      std::shared_ptr<AudioSession> session);

    // Starts the sound and returns at once; never fails.
    void play();

private:
    // What a play in progress shares with the player, so that it may outlive it.
    struct Shared
    {
        QString assetPath;
        std::unique_ptr<AudioPlayer> player;
        std::shared_ptr<AudioSession> session;
        std::shared_ptr<SharedRun> load;
    };

    static QCoro::Task<> playOnce(std::shared_ptr<Shared> shared);
    static QCoro::Task<void> load(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
};

// The four interface sounds, fired and not waited for.
class AppSoundEffects
{
public:
    AppSoundEffects(const AudioPlayerFactory &players, std::shared_ptr<AudioSession> session);

    void playMessageSent() { m_messageSent.play(); }
    void playMessageReceived() { m_messageReceived.play(); }
    void playMessageReceivedInChat() { m_messageReceivedInChat.play(); }
    void playNotificationReceived() { m_notificationReceived.play(); }

private:
    SoundEffectPlayer m_messageSent;
    SoundEffectPlayer m_messageReceived;
    SoundEffectPlayer m_messageReceivedInChat;
    SoundEffectPlayer m_notificationReceived;
};

// The program's one set of interface sounds, made on first use.
extern const Provider<std::shared_ptr<AppSoundEffects>> appSoundEffectsProvider;

} // namespace melodeck
