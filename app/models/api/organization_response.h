/*
 * Holds one organisation as a value object: the fields are filled once through the Fields struct,
 * by name, and then read through const accessors. There are no setters, so a change means building
 * a new object or assigning over the old one.
 */
#pragma once

#include "models/api/organization_type.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// An organisation (band, choir, church, ...) the user belongs to or manages.
class OrganizationResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QString name = {};
        qint64 ownerId = 0;
        // The same type that organizationTypeFromApi gives for a null or blank value.
        OrganizationType organizationType = OrganizationType::church;
        std::optional<QString> imageUrl = {};
        QDateTime createdAt = {};
        // Empty when the count was missing or unreadable, which differs from a count of zero.
        std::optional<qint64> memberCount = {};
    };

    OrganizationResponse() = default;
    explicit OrganizationResponse(Fields fields) : m_fields(std::move(fields)) {}
    static OrganizationResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &name() const { return m_fields.name; }
    qint64 ownerId() const { return m_fields.ownerId; }
    OrganizationType organizationType() const { return m_fields.organizationType; }
    // The reference points into this object and must not outlive it.
    const std::optional<QString> &imageUrl() const { return m_fields.imageUrl; }
    const QDateTime &createdAt() const { return m_fields.createdAt; }
    std::optional<qint64> memberCount() const { return m_fields.memberCount; }

private:
    Fields m_fields;
};

} // namespace melodeck
