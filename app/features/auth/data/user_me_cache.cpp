/*
 * Keeps a user record as JSON text in the preferences. Writing and reading build the same key from
 * address and device, so a record is found only under the address it was written with.
 */
#include "features/auth/data/user_me_cache.h"

#include "features/auth/data/user_me_cache_key.h"
#include "json/bounded_json.h"

namespace melodeck {

void UserMeCache::write(const std::optional<QString> &email, const UserResponse &user)
{
    m_preferences.setString(userMeCacheKey(email, m_deviceId),
                            QString::fromStdString(user.toJson().dump()));
}

std::optional<UserResponse> UserMeCache::read(const std::optional<QString> &email) const
{
    const auto text = m_preferences.getString(userMeCacheKey(email, m_deviceId));
    if (!text || text->isEmpty())
        return std::nullopt;
    const auto json = parseJsonOrDiscarded(text->toUtf8());
    // Text that does not parse ends here too, since a discarded value is not an object.
    if (!json.is_object())
        return std::nullopt;
    try {
        return UserResponse::fromJson(json);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace melodeck
