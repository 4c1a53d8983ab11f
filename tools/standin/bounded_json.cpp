#include "bounded_json.h"

#include "json/bounded_json.h"

namespace melodeck::standin {

std::optional<Json> parseBoundedJson(std::string_view text)
{
    // The program's own depth pass, at the stand-in's bound: a deeper text is refused before
    // anything of it is built.
    if (jsonNestsTooDeep(QByteArrayView(text.data(), qsizetype(text.size())), maxJsonDepth))
        return std::nullopt;
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

} // namespace melodeck::standin
