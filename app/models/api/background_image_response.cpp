#include "models/api/background_image_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

BackgroundImageResponse BackgroundImageResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "BackgroundImageResponse");
    BackgroundImageResponse image({
        .id = reader.requiredInt("id"),
        .name = reader.optionalText("name", QString()),
        .publicUrl = reader.optionalText("public_url", QString()),
    });
    // Not kept, but malformed values still reject the image. The dates are only required to be
    // texts: the service has sent them in more than one format.
    reader.requiredInt("organization_id");
    reader.optionalText("extension");
    reader.optionalText("content_type");
    reader.optionalInt("size_bytes");
    reader.optionalInt("uploaded_by_user_id");
    reader.optionalText("created_at");
    reader.optionalText("updated_at");
    return image;
}

} // namespace melodeck
