/*
 * Classifies failures by the service's error code and reads numbers from their parameters, trying
 * the snake_case key before its camelCase form.
 */
#include "features/live/data/live_session_errors.h"

#include "core/api_error_message.h"
#include "features/live/domain/live_values.h"

#include <string>

namespace melodeck {

namespace {

// Underscores are dropped and the next other character is raised, so "a__b" gives "aB" and a
// trailing underscore vanishes.
std::string camelCaseOf(std::string_view snake)
{
    std::string camel;
    bool upper = false;
    for (const char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        camel += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return camel;
}

} // namespace

bool hasLiveErrorCode(std::exception_ptr failure, const char *code)
{
    return apiErrorCode(failure) == QString::fromLatin1(code);
}

std::optional<qint64> liveErrorIntParam(std::exception_ptr failure, std::string_view snakeKey)
{
    const auto params = apiErrorParams(failure);
    if (!params)
        return std::nullopt;
    if (const auto value = liveInt(*params, snakeKey))
        return value;
    // Also reached when the snake_case key exists but liveInt gets no integer from it.
    return liveInt(*params, camelCaseOf(snakeKey));
}

bool isTerminalLiveSessionLookupError(std::exception_ptr failure)
{
    return hasLiveErrorCode(failure, liveErrorCodes::notActive) ||
           hasLiveErrorCode(failure, liveErrorCodes::setlistNotFound);
}

} // namespace melodeck
