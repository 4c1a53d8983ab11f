#pragma once

#include "models/api/user_response.h"
#include "preferences/preferences_store.h"

#include <optional>

namespace melodeck {

// The last record of the signed-in user, kept in the preferences store per e-mail and
// device so that the application still opens with it when the service cannot be reached.
class UserMeCache
{
public:
    UserMeCache(PreferencesStore &preferences, QString deviceId)
        : m_preferences(preferences), m_deviceId(std::move(deviceId))
    {
    }

    // Throws PreferencesError when the store cannot be written.
    void write(const std::optional<QString> &email, const UserResponse &user);
    // None for a missing, empty or damaged entry.
    std::optional<UserResponse> read(const std::optional<QString> &email) const;

private:
    PreferencesStore &m_preferences;
    QString m_deviceId;
};

} // namespace melodeck
