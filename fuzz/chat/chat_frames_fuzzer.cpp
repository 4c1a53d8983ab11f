// The chat socket's frames as the socket routes them: an event frame through its reader and
// into the timeline's form, a control frame through the revocation and id readers. The event
// reader refuses a bad message with RecordFormatError and nothing else.
#include "../fuzz_json.h"
#include "chat/models/api/chat_json.h"
#include "chat/models/api/chat_realtime_event.h"
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/conversation_chat_target.h"
#include "organizations/domain/realtime_access_revocation.h"

using namespace melodeck;
using namespace melodeck::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json frame = parsedJson(data, size);
    if (!frame.is_object())
        return 0;
    readRecord([&] {
        const ChatRealtimeEvent event = ChatRealtimeEvent::fromJson(frame);
        static_cast<void>(chatRealtimeEventTypeName(event.eventType));
        const ConversationChatTarget target{event.conversationId, ConversationType::org,
                                            std::nullopt, 1};
        for (const auto &message : {event.message, event.item}) {
            if (message)
                static_cast<void>(toTimelineMessage(*message, target, 7));
        }
    });
    if (const auto revocation = RealtimeAccessRevocation::fromControlFrame(frame)) {
        for (const QSet<qint64> &ids : {revocation->conversationIds, revocation->setlistIds}) {
            for (const qint64 id : ids)
                check(id > 0);
        }
    }
    if (const auto found = frame.find("conversation_id"); found != frame.end())
        static_cast<void>(decimalIntValue(*found));
    return 0;
}
