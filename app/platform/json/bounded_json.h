#pragma once

#include <QByteArrayView>

#include <nlohmann/json.hpp>

namespace melodeck {

// The deepest nesting any document of the program may hold: the catalogue and the replies
// nest a handful of levels, so this leaves room while no parse, copy, walk or dump of a value
// read from outside can run out of stack (one 60,000-deep reply did on a 1 MB stack).
inline constexpr int kMaxJsonDepth = 64;

namespace bounded_json_detail {

// Refuses a list or object opened below kMaxJsonDepth others, before the parser builds it.
template <typename Json> typename Json::parser_callback_t depthBound()
{
    return [](int depth, typename Json::parse_event_t event, Json &) {
        using Event = typename Json::parse_event_t;
        if (depth >= kMaxJsonDepth && (event == Event::object_start || event == Event::array_start))
            throw Json::parse_error::create(101, 0, "value nested too deep", nullptr);
        return true;
    };
}

} // namespace bounded_json_detail

// Every JSON text the program reads goes through one of these two. A value nested deeper than
// kMaxJsonDepth is a parse error of that text, like any other malformed JSON: this one throws
// the parser's parse_error (or its out_of_range for a number beyond a double), ...
template <typename Json = nlohmann::ordered_json> Json parseJson(QByteArrayView text)
{
    return Json::parse(text.begin(), text.end(), bounded_json_detail::depthBound<Json>());
}

// ... and this one gives a discarded value instead.
template <typename Json = nlohmann::ordered_json> Json parseJsonOrDiscarded(QByteArrayView text)
{
    try {
        return Json::parse(text.begin(), text.end(), bounded_json_detail::depthBound<Json>(),
                           false);
    } catch (const typename Json::parse_error &) {
        return Json(Json::value_t::discarded);
    }
}

} // namespace melodeck
