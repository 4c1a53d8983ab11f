/*
 * Reads a song's creator from JSON and works out the name to show. Parsing keeps the name parts as
 * sent; blanks are dealt with when the display name is asked for.
 */
#include "models/api/song_creator_response.h"

#include "models/api/json_reader.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

SongCreatorResponse SongCreatorResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongCreatorResponse");
    return SongCreatorResponse({
        .id = reader.requiredInt("id"),
        .fullName = reader.optionalText("full_name"),
        .firstName = reader.optionalText("first_name"),
        .lastName = reader.optionalText("last_name"),
        .profilePhotoUrl = reader.optionalText("profile_photo_url"),
    });
}

std::optional<QString> SongCreatorResponse::displayName() const
{
    // A missing name and one of spaces alone both become empty here, so both fall through to the
    // name parts.
    const QString fullName = m_fields.fullName.value_or(QString()).trimmed();
    if (!fullName.isEmpty())
        return fullName;
    QStringList parts;
    for (const std::optional<QString> &part : {m_fields.firstName, m_fields.lastName}) {
        const QString trimmed = part.value_or(QString()).trimmed();
        // Skipping blanks before the join avoids a stray space: a missing first name with last
        // name " Berg " gives "Berg".
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    const QString joined = parts.join(u' ');
    if (joined.isEmpty())
        return std::nullopt;
    return joined;
}

} // namespace melodeck
