#pragma once

#include "models/api/member_status.h"
#include "organizations/domain/member_permissions.h"
#include "organizations/domain/organization_role.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One person's row in one organisation: an invitation or a membership, in any status.
// Read strictly: integers must be JSON integers and flags JSON booleans, so a row the
// service mangled fails instead of granting or hiding rights by accident.
class MemberResponse
{
public:
    struct Fields
    {
        std::optional<qint64> id = {};
        qint64 organizationId = 0;
        qint64 userId = 0;
        MemberStatus status = MemberStatus::pending;
        OrganizationRole role = OrganizationRole::member;
        std::optional<QDateTime> joinedAt = {};
        std::optional<QString> email = {};
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
        std::optional<QString> appThemeIndex = {};
        MemberPermissions permissions = {};

        bool operator==(const Fields &) const = default;
    };

    MemberResponse() = default;
    explicit MemberResponse(Fields fields) : m_fields(std::move(fields)) {}
    // Throws RecordFormatError when a key has the wrong type or a required one is missing.
    static MemberResponse fromJson(const nlohmann::ordered_json &json);

    MemberResponse withStatus(MemberStatus status) const;

    std::optional<qint64> id() const { return m_fields.id; }
    qint64 organizationId() const { return m_fields.organizationId; }
    // Also the member's key in member paths.
    qint64 userId() const { return m_fields.userId; }
    MemberStatus status() const { return m_fields.status; }
    OrganizationRole role() const { return m_fields.role; }
    const std::optional<QDateTime> &joinedAt() const { return m_fields.joinedAt; }
    const std::optional<QString> &email() const { return m_fields.email; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }
    const std::optional<QString> &appThemeIndex() const { return m_fields.appThemeIndex; }
    const MemberPermissions &permissions() const { return m_fields.permissions; }

    // The trimmed names joined by one space; else the e-mail as stored; else "Unknown".
    QString displayName() const;

    bool operator==(const MemberResponse &) const = default;

private:
    Fields m_fields;
};

} // namespace melodeck
