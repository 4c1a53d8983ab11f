#pragma once

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// Where a bulk song copy goes: the personal library or one organisation.
enum class SongCopyTargetType { personal, organization };

// The target of a bulk song copy, as the preview and the commit send it under "target".
class SongCopyTarget
{
public:
    static SongCopyTarget personal() { return SongCopyTarget(SongCopyTargetType::personal, {}); }
    static SongCopyTarget organization(qint64 organizationId)
    {
        return SongCopyTarget(SongCopyTargetType::organization, organizationId);
    }

    // Strict: "type" must be "personal" or "organization", the latter with an integer
    // "organization_id".
    static SongCopyTarget fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    SongCopyTargetType type() const { return m_type; }
    // Set only for an organisation target.
    std::optional<qint64> organizationId() const { return m_organizationId; }

    friend bool operator==(const SongCopyTarget &, const SongCopyTarget &) = default;

private:
    SongCopyTarget(SongCopyTargetType type, std::optional<qint64> organizationId)
        : m_type(type), m_organizationId(organizationId)
    {
    }

    SongCopyTargetType m_type;
    std::optional<qint64> m_organizationId;
};

} // namespace melodeck
