/*
 * Supplies a microphone choice with neither id nor label, and a setter that logs the request and
 * leaves that state as it is.
 */
#include "features/song_recordings/ports/microphone_choice_port.h"

#include "features/song_recordings/recording_log.h"

using namespace Qt::StringLiterals;

namespace melodeck {

MicrophoneChoiceNotifier::MicrophoneChoiceNotifier(Ref &ref)
    : Notifier<MicrophoneChoice>(ref, MicrophoneChoice{})
{
}

QCoro::Task<> MicrophoneChoiceNotifier::setMicrophoneInputDevice(std::optional<QString>,
                                                                 std::optional<QString>)
{
    qCInfo(lcRecording) << "The account settings area is not linked in this registry; the "
                           "microphone choice is not kept.";
    // With nothing to await, this statement is what makes the body a coroutine.
    co_return;
}

const NotifierProvider<MicrophoneChoiceNotifier> microphoneChoiceProvider{
    u"microphoneChoiceProvider"_s};

} // namespace melodeck
