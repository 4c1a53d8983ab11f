#pragma once

#include <QCoroTask>

namespace melodeck {

// How the process's audio is meant to be used. Platforms with audio sessions and audio focus
// apply it; desktops have nothing to apply.
struct AudioSessionConfiguration
{
    enum class Category { ambient, playback, playAndRecord };
    enum class ContentType { music, sonification, speech };
    enum class Usage { media, notificationEvent, voiceCommunication };
    enum class FocusGain { gain, gainTransient };

    Category category = Category::playback;
    ContentType contentType = ContentType::music;
    Usage usage = Usage::media;
    FocusGain focusGain = FocusGain::gain;
    bool pausesWhenDucked = true;
    bool allowsBluetoothInput = false;

    // Recordings and reference media played as music.
    static AudioSessionConfiguration musicPlayback();
    // Short interface sounds mixed with whatever else plays.
    static AudioSessionConfiguration interfaceSounds();
    // Recording a take while a take may play.
    static AudioSessionConfiguration playAndRecord();

    bool operator==(const AudioSessionConfiguration &) const = default;
};

// The process's one audio session: configured and activated before audio starts.
class AudioSession
{
public:
    virtual ~AudioSession() = default;
    virtual QCoro::Task<> configure(AudioSessionConfiguration configuration) = 0;
    virtual QCoro::Task<> activate() = 0;
};

// Desktops mix every application's audio themselves: both calls succeed doing nothing.
class DesktopAudioSession final : public AudioSession
{
public:
    QCoro::Task<> configure(AudioSessionConfiguration configuration) override;
    QCoro::Task<> activate() override;
};

} // namespace melodeck
