/*
 * Turns a failed chat request into a kind the chat can act on. The shared client's error is
 * unpacked for its status and code, the code is looked up in a fixed table, and the kind then
 * decides whether the conversation is lost or a direct message is unavailable. Failures of other
 * origins, and codes outside the table, keep the default kind, preserve.
 */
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

// Two message codes share one kind. A new code needs a row here, and a new kind also needs a case
// in revokesConversation.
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

// Whether the failure is the shared client's; its reply's status and its body's code, the
// code only when it is text and exactly as written (the chat's codes are matched whole, case
// and blanks included, unlike the trimmed reading the shared messages use).
bool readClientError(const std::exception_ptr &failure, ChatRestFailure &result)
{
    if (!failure)
        return false;
    // An exception_ptr can only be inspected by rethrowing it; the second handler swallows every
    // other type, so nothing escapes.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        result.statusCode = error.status();
        // With no reply, or a body that is not an object, the failure still counts as the client's
        // and only the code stays empty.
        if (error.response() && error.response()->data.is_object()) {
            const auto &body = error.response()->data;
            const auto code = body.find("code");
            if (code != body.end() && code->is_string())
                result.code = utf8Text(code->get_ref<const std::string &>());
        }
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

bool ChatRestFailure::revokesConversation() const
{
    // There is no default case, so a compiler with switch warnings points out a kind left
    // unsorted. A missing message or an unavailable direct message leaves the conversation in
    // place.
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
    if (!readClientError(failure, result))
        return {};
    // The reason is read whatever the code is, and a reason that is not text is ignored.
    if (const auto params = apiErrorParams(failure)) {
        const auto reason = params->find("reason");
        if (reason != params->end() && reason->is_string())
            result.reason = utf8Text(reason->get_ref<const std::string &>());
    }
    if (result.code) {
        for (const CodeKind &entry : kCodeKinds) {
            // The comparison is exact: "ORG_FORBIDDEN" gives organizationForbidden, while
            // "org_forbidden" matches no row and stays preserve, with the code still kept in the
            // result.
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
    // The reason may be absent here; the conversion receives the optional as it is.
    return DmAvailabilityResponse::unavailable(dmAvailabilityReasonFromString(classified.reason));
}

} // namespace melodeck
