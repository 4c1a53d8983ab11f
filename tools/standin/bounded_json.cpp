#include "bounded_json.h"

namespace melodeck::standin {

std::optional<Json> parseBoundedJson(std::string_view text)
{
    bool tooDeep = false;
    // Leaves out every value below the bound, so the parse holds only its own small stacks.
    const Json::parser_callback_t withinBound = [&tooDeep](int depth, Json::parse_event_t, Json &) {
        if (depth < maxJsonDepth)
            return true;
        tooDeep = true;
        return false;
    };
    Json parsed = Json::parse(text.begin(), text.end(), withinBound, false);
    if (tooDeep || parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

} // namespace melodeck::standin
