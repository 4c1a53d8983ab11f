/*
 * Translates a copy target between its JSON object and the two factory-made forms, with the "type"
 * text choosing the form.
 */
#include "models/api/song_copy_target.h"

#include "models/api/json_reader.h"

#include <stdexcept>

namespace melodeck {

SongCopyTarget SongCopyTarget::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SongCopyTarget");
    const QString type = reader.requiredText("type");
    if (type == u"personal")
        return personal();
    // The id is read in this branch alone; a personal target that carries one drops it.
    if (type == u"organization")
        return organization(reader.requiredInt("organization_id"));
    throw std::invalid_argument("Unknown song copy target type: " + type.toStdString());
}

nlohmann::ordered_json SongCopyTarget::toJson() const
{
    if (m_type == SongCopyTargetType::personal)
        return {{"type", "personal"}};
    // The organization() factory fills the id, so a target made by it writes that id and not the
    // 0.
    return {{"type", "organization"}, {"organization_id", m_organizationId.value_or(0)}};
}

} // namespace melodeck
