#pragma once

#include <QByteArrayView>

#include <nlohmann/json.hpp>

namespace melodeck {

// The deepest nesting any document of the program may hold: the catalogue and the replies
// nest a handful of levels, so this leaves room while no parse, copy, walk or dump of a value
// read from outside can run out of stack (one 60,000-deep reply did on a 1 MB stack).
inline constexpr int kMaxJsonDepth = 64;

// Whether the text opens more than `maxDepth` lists and objects at once outside its texts.
// A pass over the bytes before the parse, which builds nothing of a text refused here: the
// parser's own callback reports the depth too, but its parser scans each finished object's
// parent again, which makes a long list of objects quadratic.
inline bool jsonNestsTooDeep(QByteArrayView text, int maxDepth = kMaxJsonDepth)
{
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Every JSON text the program reads goes through one of these two. A value nested deeper than
// kMaxJsonDepth is a parse error of that text, like any other malformed JSON: this one throws
// the parser's parse_error (or its out_of_range for a number beyond a double), ...
template <typename Json = nlohmann::ordered_json> Json parseJson(QByteArrayView text)
{
    if (jsonNestsTooDeep(text))
        throw Json::parse_error::create(101, 0, "value nested too deep", nullptr);
    return Json::parse(text.begin(), text.end());
}

// ... and this one gives a discarded value instead.
template <typename Json = nlohmann::ordered_json> Json parseJsonOrDiscarded(QByteArrayView text)
{
    if (jsonNestsTooDeep(text))
        return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

} // namespace melodeck
