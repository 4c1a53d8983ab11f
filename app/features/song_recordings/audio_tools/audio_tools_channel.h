#pragma once

#include "registry/provider.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

namespace melodeck {

// The host's audio tools: "extractWaveform" {"inputPath", "sampleCount"} answers a list of
// bars, "trimM4a" {"inputPath", "outputPath", "startMs", "endMs"} the output path. A host
// that serves neither throws AudioToolsUnavailable.
class AudioToolsChannel
{
public:
    static constexpr auto kName = "com.brightkelp.melodeck/audio_tools";

    virtual ~AudioToolsChannel() = default;
    virtual QCoro::Task<QVariant> invoke(QString method, QVariantMap arguments) = 0;
};

// No handler is registered for the channel.
class AudioToolsUnavailable : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The desktop host, like the Windows one, serves no audio tools: recorded takes keep their
// sample bars, imported ones the placeholder, and only WAV takes can be narrowed.
class UnservedAudioToolsChannel final : public AudioToolsChannel
{
public:
    QCoro::Task<QVariant> invoke(QString method, QVariantMap arguments) override;
};

extern const Provider<std::shared_ptr<AudioToolsChannel>> audioToolsChannelProvider;

} // namespace melodeck
