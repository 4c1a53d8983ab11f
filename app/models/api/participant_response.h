#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// A member taking part in a set list.
class ParticipantResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        qint64 userId = 0;
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
        // The participant's accent theme in its text form; avatars take their colours from it.
        std::optional<QString> appThemeIndex = {};
    };

    ParticipantResponse() = default;
    explicit ParticipantResponse(Fields fields) : m_fields(std::move(fields)) {}
    static ParticipantResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    qint64 userId() const { return m_fields.userId; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }
    const std::optional<QString> &appThemeIndex() const { return m_fields.appThemeIndex; }

    // The trimmed first and last names joined by a space, or "Unknown" when both are blank.
    QString displayName() const;

private:
    Fields m_fields;
};

} // namespace melodeck
