#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string_view>

namespace melodeck {

// The service's live session codes that callers branch on.
namespace liveErrorCodes {
inline constexpr auto notParticipant = "SESSION_NOT_PARTICIPANT";
inline constexpr auto notActive = "SESSION_NOT_ACTIVE";
inline constexpr auto setlistNotFound = "SETLIST_NOT_FOUND";
inline constexpr auto alreadyInOther = "SESSION_ALREADY_IN_OTHER";
inline constexpr auto leaderOnly = "SESSION_LEADER_ONLY";
inline constexpr auto leaderStillActive = "SESSION_LEADER_STILL_ACTIVE";
inline constexpr auto leadershipRequestTooSoon = "SESSION_LEADERSHIP_REQUEST_TOO_SOON";
} // namespace liveErrorCodes

// True when the failure carries the service's code `code`.
bool hasLiveErrorCode(std::exception_ptr failure, const char *code);

// A numeric parameter of the failure's error body: "params" under the snake_case key, then
// its camelCase twin ("other_setlist_id", then "otherSetlistId"), as an integer, a number with
// its fraction dropped or a numeric text.
std::optional<qint64> liveErrorIntParam(std::exception_ptr failure, std::string_view snakeKey);

// The session ended or its set list no longer exists: SESSION_NOT_ACTIVE or SETLIST_NOT_FOUND.
bool isTerminalLiveSessionLookupError(std::exception_ptr failure);

} // namespace melodeck
