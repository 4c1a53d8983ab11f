/*
 * Answers every audio tool call with an error and provides that channel as the one the app gets.
 */
#include "features/song_recordings/audio_tools/audio_tools_channel.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<QVariant> UnservedAudioToolsChannel::invoke(QString method, QVariantMap arguments)
{
    Q_UNUSED(arguments);
    throw AudioToolsUnavailable("No implementation found for method " + method.toStdString() +
                                " on channel " + AudioToolsChannel::kName);
    // Never reached, but it makes the function a coroutine, so the exception surfaces where the
    // task is awaited.
    co_return QVariant();
}

const Provider<std::shared_ptr<AudioToolsChannel>> audioToolsChannelProvider{
    u"audioToolsChannelProvider"_s, [](Ref &) -> std::shared_ptr<AudioToolsChannel> {
        return std::make_shared<UnservedAudioToolsChannel>();
    }};

} // namespace melodeck
