#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// A presentation background template of the service; both texts empty when unknown.
class PresentationBackgroundTemplateResponse
{
public:
    struct Fields
    {
        QString id = {};
        QString publicUrl = {};
    };

    PresentationBackgroundTemplateResponse() = default;
    explicit PresentationBackgroundTemplateResponse(Fields fields) : m_fields(std::move(fields)) {}
    static PresentationBackgroundTemplateResponse fromJson(const nlohmann::ordered_json &json);

    const QString &id() const { return m_fields.id; }
    const QString &publicUrl() const { return m_fields.publicUrl; }

private:
    Fields m_fields;
};

} // namespace melodeck
