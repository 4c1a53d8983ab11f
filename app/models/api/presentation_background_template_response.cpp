#include "models/api/presentation_background_template_response.h"

#include "models/api/json_reader.h"

namespace melodeck {

PresentationBackgroundTemplateResponse
PresentationBackgroundTemplateResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "PresentationBackgroundTemplateResponse");
    reader.optionalText("name");
    // Only its kind is checked: an unparsable time is no error.
    reader.optionalText("created_at");
    return PresentationBackgroundTemplateResponse({
        .id = reader.optionalText("id", QString()),
        .publicUrl = reader.optionalText("public_url", QString()),
    });
}

} // namespace melodeck
