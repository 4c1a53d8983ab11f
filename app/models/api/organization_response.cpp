/*
 * Builds an organisation from JSON with mostly strict rules: a bad required key throws, whereas an
 * unreadable member count or an unknown type is tolerated.
 */
#include "models/api/organization_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

OrganizationResponse OrganizationResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "OrganizationResponse");
    // The type is fetched raw, since any JSON kind is accepted; a missing key is passed on as a
    // JSON null.
    const nlohmann::ordered_json *type = reader.value("organization_type");
    OrganizationResponse organization({
        .id = reader.requiredInt("id"),
        .name = reader.requiredText("name"),
        .ownerId = reader.requiredInt("owner_id"),
        .organizationType = organizationTypeFromApi(type ? *type : nlohmann::ordered_json()),
        .imageUrl = reader.optionalText("image_url"),
        .createdAt = reader.requiredDateTime("created_at"),
        .memberCount = reader.lenientInt("member_count"),
    });
    // Not kept, but a malformed value still rejects the organisation.
    reader.requiredDateTime("updated_at");
    return organization;
}

} // namespace melodeck
