// The chat's REST replies on any JSON: every object of a reply (the envelope, its content,
// the entries of its pages) through each record reader, and the messages into the timeline's
// form, as the repository and the timeline read them. A reader refuses with
// RecordFormatError or gives a record.
#include "../fuzz_json.h"
#include "chat/models/api/chat_timeline_response.h"
#include "chat/models/api/conversation_message_attachment.h"
#include "chat/models/api/conversation_message_response.h"
#include "chat/models/api/conversation_message_sender.h"
#include "chat/models/api/conversation_replies.h"
#include "chat/models/api/conversation_summary_response.h"
#include "chat/models/conversation_chat_target.h"

using namespace melodeck;
using namespace melodeck::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    forEachObject(parsedJson(data, size), [](const Json &object) {
        readRecord([&] {
            const auto summary = ConversationSummaryResponse::fromJson(object);
            static_cast<void>(ConversationChatTarget::fromSummary(summary));
        });
        readRecord([&] {
            const auto message = ConversationMessageResponse::fromJson(object);
            const ConversationChatTarget target{message.id(), ConversationType::setlist, 4, 1};
            static_cast<void>(toTimelineMessage(message, target, 1));
            static_cast<void>(toTimelineMessage(message, target, std::nullopt, true));
        });
        readRecord([&] { static_cast<void>(ConversationReadResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationContextResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationUnreadSummaryResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(DmAvailabilityResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationLastMessage::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationMessageAttachment::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationMessageSender::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationReactionResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(ConversationReplyPreview::fromJson(object)); });
    });
    return 0;
}
