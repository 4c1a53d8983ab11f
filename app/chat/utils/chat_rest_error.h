#pragma once

#include "chat/models/api/conversation_summary_response.h"

#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

enum class ChatRestFailureKind {
    preserve,
    conversationMissing,
    conversationForbidden,
    setlistMissing,
    setlistNotParticipant,
    setlistChatUnavailable,
    setlistForbidden,
    organizationMissing,
    organizationForbidden,
    dmUnavailable,
    messageMissing,
};

// What a failed chat request means, by the service's error code alone (never its status).
struct ChatRestFailure
{
    ChatRestFailureKind kind = ChatRestFailureKind::preserve;
    std::optional<QString> code;
    std::optional<int> statusCode;
    // "params"."reason" of the service's error body.
    std::optional<QString> reason;

    // The conversation, its set list or its organisation is gone for this user.
    bool revokesConversation() const;
};

// Any failure: a failure outside the shared client (a parse error, a state error) keeps what
// is shown.
ChatRestFailure classifyChatRestFailure(std::exception_ptr failure);

// The unavailability a "DM_NOT_AVAILABLE" refusal reports, or nothing for any other failure.
std::optional<DmAvailabilityResponse> dmAvailabilityFromChatFailure(std::exception_ptr failure);

} // namespace melodeck
