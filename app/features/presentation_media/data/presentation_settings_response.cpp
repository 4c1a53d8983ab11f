/*
 * Checks and copies a settings reply into a value object, and pulls the field errors out of a
 * rejected request. The parser is strict: shapes are checked first, then fields are read, then the
 * rule for the default source is applied. The error reader is lenient instead and treats an
 * unexpected shape as no errors.
 */
#include "features/presentation_media/data/presentation_settings_response.h"

#include "core/api_client_error.h"
#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

PresentationSettingsResponse
PresentationSettingsResponse::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "PresentationSettingsResponse");
    const nlohmann::ordered_json *settings = reader.value("settings");
    // Settings are required, and the dereference below relies on fail not returning; resolved may
    // be absent and then becomes an empty object.
    if (settings == nullptr || !settings->is_object())
        reader.fail("settings", "must be an object");
    const nlohmann::ordered_json *resolved = reader.value("resolved");
    if (resolved != nullptr && !resolved->is_object())
        reader.fail("resolved", "must be an object");
    // These two levels are checked for shape only; their content is not kept.
    for (const char *key : {"setlist_settings", "organization_settings"}) {
        const nlohmann::ordered_json *level = reader.value(key);
        if (level != nullptr && !level->is_object())
            reader.fail(key, "must be an object");
    }
    Fields fields{
        .settings = *settings,
        .resolved = resolved ? *resolved : PresentationSettingsMap::object(),
        .source = reader.requiredText("source"),
        .aspectRatioSource = reader.optionalText("aspect_ratio_source"),
    };
    if (fields.source == "default"_L1)
        fields.settings["note_enabled"] = false;
    return PresentationSettingsResponse(std::move(fields));
}

bool PresentationSettingsResponse::backgroundImageFellBack() const
{
    const auto found = m_fields.resolved.find("background_image_fallback");
    // The type is tested first because get<bool> throws on a value that is not a boolean.
    return found != m_fields.resolved.end() && found->is_boolean() && found->get<bool>();
}

QList<nlohmann::ordered_json> presentationValidationErrors(std::exception_ptr failure)
{
    QList<nlohmann::ordered_json> errors;
    try {
        // Rethrowing is how an exception_ptr is inspected by type; it must not be null, since
        // rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const ApiClientError &error) {
        if (error.status() != 422 || !error.response())
            return errors;
        const nlohmann::ordered_json &body = error.response()->data;
        if (!body.is_object() || !body.contains("params") || !body["params"].is_object())
            return errors;
        const nlohmann::ordered_json &params = body["params"];
        if (!params.contains("errors") || !params["errors"].is_array())
            return errors;
        for (const nlohmann::ordered_json &element : params["errors"]) {
            if (element.is_object())
                errors.append(element);
        }
    } catch (...) {
    }
    return errors;
}

} // namespace melodeck
