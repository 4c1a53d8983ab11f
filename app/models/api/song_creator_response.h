#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The author of a song as the service embeds it in song replies.
class SongCreatorResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        std::optional<QString> fullName = {};
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
    };

    SongCreatorResponse() = default;
    explicit SongCreatorResponse(Fields fields) : m_fields(std::move(fields)) {}
    static SongCreatorResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const std::optional<QString> &fullName() const { return m_fields.fullName; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }

    // The trimmed full name, else the trimmed first and last names joined; nothing when blank.
    std::optional<QString> displayName() const;

private:
    Fields m_fields;
};

} // namespace melodeck
