/*
 * Turns one participant object into a record and derives the name to show for it, filling gaps
 * with the record's own id and a fixed placeholder.
 */
#include "models/api/participant_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ParticipantResponse ParticipantResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "ParticipantResponse");
    // Read ahead of the others because it is also the fallback for user_id: id 7 without a user_id
    // gives userId 7.
    const qint64 id = reader.requiredInt("id");
    return ParticipantResponse({
        .id = id,
        .userId = reader.optionalInt("user_id", id),
        .firstName = reader.optionalText("first_name"),
        .lastName = reader.optionalText("last_name"),
        .profilePhotoUrl = reader.optionalText("profile_photo_url"),
        .appThemeIndex = reader.optionalText("app_theme_index"),
    });
}

QString ParticipantResponse::displayName() const
{
    // The outer trim drops the joining space when one half is blank: "" and "Lee" give "Lee", and
    // two blanks give an empty text.
    const QString name = (m_fields.firstName.value_or(QString()).trimmed() + u' ' +
                          m_fields.lastName.value_or(QString()).trimmed())
                             .trimmed();
    return name.isEmpty() ? u"Unknown"_s : name;
}

} // namespace melodeck
