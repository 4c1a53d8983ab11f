#include "chat/utils/chat_rest_error.h"

#include "core/api_client_error.h"
#include "core/api_error_message.h"
#include "models/api/utf8_text.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

struct CodeKind
{
    const char *code;
    ChatRestFailureKind kind;
};

constexpr CodeKind kCodeKinds[] = {
    {"CONVERSATION_NOT_FOUND", ChatRestFailureKind::conversationMissing},
    {"CONVERSATION_FORBIDDEN", ChatRestFailureKind::conversationForbidden},
    {"SETLIST_NOT_FOUND", ChatRestFailureKind::setlistMissing},
    {"SETLIST_CHAT_NOT_PARTICIPANT", ChatRestFailureKind::setlistNotParticipant},
    {"SETLIST_CHAT_NOT_AVAILABLE", ChatRestFailureKind::setlistChatUnavailable},
    {"SETLIST_FORBIDDEN", ChatRestFailureKind::setlistForbidden},
    {"ORG_NOT_FOUND", ChatRestFailureKind::organizationMissing},
    {"ORG_FORBIDDEN", ChatRestFailureKind::organizationForbidden},
    {"DM_NOT_AVAILABLE", ChatRestFailureKind::dmUnavailable},
    {"CHAT_MESSAGE_NOT_FOUND", ChatRestFailureKind::messageMissing},
    {"SETLIST_CHAT_MESSAGE_NOT_FOUND", ChatRestFailureKind::messageMissing},
};

// Whether the failure is the shared client's, and its reply's status.
bool isClientError(const std::exception_ptr &failure, std::optional<int> &status)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        status = error.status();
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

bool ChatRestFailure::revokesConversation() const
{
    switch (kind) {
    case ChatRestFailureKind::conversationMissing:
    case ChatRestFailureKind::conversationForbidden:
    case ChatRestFailureKind::setlistMissing:
    case ChatRestFailureKind::setlistNotParticipant:
    case ChatRestFailureKind::setlistChatUnavailable:
    case ChatRestFailureKind::setlistForbidden:
    case ChatRestFailureKind::organizationMissing:
    case ChatRestFailureKind::organizationForbidden:
        return true;
    case ChatRestFailureKind::preserve:
    case ChatRestFailureKind::dmUnavailable:
    case ChatRestFailureKind::messageMissing:
        return false;
    }
    return false;
}

ChatRestFailure classifyChatRestFailure(std::exception_ptr failure)
{
    ChatRestFailure result;
    if (!isClientError(failure, result.statusCode))
        return {};
    result.code = apiErrorCode(failure);
    if (const auto params = apiErrorParams(failure)) {
        const auto reason = params->find("reason");
        if (reason != params->end() && reason->is_string())
            result.reason = utf8Text(reason->get_ref<const std::string &>());
    }
    if (result.code) {
        for (const CodeKind &entry : kCodeKinds) {
            if (*result.code == QLatin1StringView(entry.code)) {
                result.kind = entry.kind;
                break;
            }
        }
    }
    return result;
}

std::optional<DmAvailabilityResponse> dmAvailabilityFromChatFailure(std::exception_ptr failure)
{
    const ChatRestFailure classified = classifyChatRestFailure(failure);
    if (classified.kind != ChatRestFailureKind::dmUnavailable)
        return std::nullopt;
    return DmAvailabilityResponse::unavailable(dmAvailabilityReasonFromString(classified.reason));
}

} // namespace melodeck
