#pragma once

#include "features/lyrics_presentation/presentation_settings_codec.h"

#include <QString>

#include <exception>
#include <optional>

namespace melodeck {

// One reply of the presentation settings resources: the settings in force, the service's
// resolved view of them, where they come from ("default", "setlist", ...) and whether the
// aspect ratio is the venue's.
class PresentationSettingsResponse
{
public:
    struct Fields
    {
        PresentationSettingsMap settings = PresentationSettingsMap::object();
        PresentationSettingsMap resolved = PresentationSettingsMap::object();
        QString source = {};
        std::optional<QString> aspectRatioSource = {};
    };

    PresentationSettingsResponse() = default;
    explicit PresentationSettingsResponse(Fields fields) : m_fields(std::move(fields)) {}
    // The service's own defaults never enable the note: "note_enabled" reads false then.
    static PresentationSettingsResponse fromJson(const nlohmann::ordered_json &json);

    const PresentationSettingsMap &settings() const { return m_fields.settings; }
    const PresentationSettingsMap &resolved() const { return m_fields.resolved; }
    const QString &source() const { return m_fields.source; }
    const std::optional<QString> &aspectRatioSource() const { return m_fields.aspectRatioSource; }
    // The resolved "background_image_fallback" is true.
    bool backgroundImageFellBack() const;

private:
    Fields m_fields;
};

// The "params"."errors" objects of a rejected request (HTTP 422), in order; empty when the
// failure has no such body.
QList<nlohmann::ordered_json> presentationValidationErrors(std::exception_ptr failure);

} // namespace melodeck
