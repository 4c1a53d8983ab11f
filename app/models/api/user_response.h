#pragma once

#include "models/api/user_app_settings_response.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The signed-in user with the account's settings; its JSON form is also the offline cache.
class UserResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        std::optional<QString> email = {};
        std::optional<QString> firstName = {};
        std::optional<QString> lastName = {};
        std::optional<QString> profilePhotoUrl = {};
        QString languageCode = {};
        std::optional<UserAppSettingsResponse> appSettings = {};
        bool admin = false;
    };

    UserResponse() = default;
    explicit UserResponse(Fields fields) : m_fields(std::move(fields)) {}
    static UserResponse fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    qint64 id() const { return m_fields.id; }
    const std::optional<QString> &email() const { return m_fields.email; }
    const std::optional<QString> &firstName() const { return m_fields.firstName; }
    const std::optional<QString> &lastName() const { return m_fields.lastName; }
    const std::optional<QString> &profilePhotoUrl() const { return m_fields.profilePhotoUrl; }
    const QString &languageCode() const { return m_fields.languageCode; }
    const std::optional<UserAppSettingsResponse> &appSettings() const
    {
        return m_fields.appSettings;
    }
    bool admin() const { return m_fields.admin; }

    // The trimmed names, else a name made from the e-mail's local part, else "Guest".
    QString displayName() const;

private:
    Fields m_fields;
};

} // namespace melodeck
