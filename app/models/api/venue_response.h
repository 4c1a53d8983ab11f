/*
 * Holds one venue as a read-only value that is filled from JSON or built from its fields; there is
 * no way back to JSON.
 */
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A venue of an organisation, where set lists take place.
class VenueResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString name = {};
        // The one field a venue may lack; fromJson reads the other three as required.
        std::optional<QString> address = {};
        qint64 organizationId = 0;
    };

    VenueResponse() = default;
    explicit VenueResponse(Fields fields) : m_fields(std::move(fields)) {}
    static VenueResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &name() const { return m_fields.name; }
    const std::optional<QString> &address() const { return m_fields.address; }
    qint64 organizationId() const { return m_fields.organizationId; }

private:
    Fields m_fields;
};

} // namespace melodeck
