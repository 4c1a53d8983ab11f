/*
 * Reads a venue from JSON, checking more keys than it keeps.
 */
#include "models/api/venue_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

VenueResponse VenueResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "VenueResponse");
    VenueResponse venue({
        .id = reader.requiredInt("id"),
        .name = reader.requiredText("name"),
        .address = reader.optionalText("address"),
        .organizationId = reader.requiredInt("organization_id"),
    });
    // Not kept, but malformed values still reject the venue.
    reader.requiredDateTime("created_at");
    reader.requiredDateTime("updated_at");
    // The venue is complete before the dates are read, but it is handed out only once both reads
    // have passed.
    return venue;
}

} // namespace melodeck
