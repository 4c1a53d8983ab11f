/*
 * Converts the token pair from and to JSON under the same two keys, so what toJson writes fromJson
 * can read.
 */
#include "models/api/token_pair.h"

#include "models/api/json_reader.h"

namespace melodeck {

TokenPair TokenPair::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "TokenPair");
    return TokenPair({
        .accessToken = reader.requiredText("access_token"),
        .refreshToken = reader.requiredText("refresh_token"),
    });
}

nlohmann::ordered_json TokenPair::toJson() const
{
    // Each inner pair becomes a key and its value; toStdString encodes the text as UTF-8.
    return {
        {"access_token", m_fields.accessToken.toStdString()},
        {"refresh_token", m_fields.refreshToken.toStdString()},
    };
}

} // namespace melodeck
