#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// The user scope of cached settings: the e-mail trimmed, lower-cased and percent-encoded
// as one URI component, or "signed-out" without one.
QString normalizedUserScope(const std::optional<QString> &userScope);
// "settings:<scope>:account:<key>".
QString settingsAccountCacheKey(const QString &settingKey, const std::optional<QString> &userScope);
// "settings:<scope>:device:<device id>:<key>".
QString settingsDeviceCacheKey(const QString &settingKey, const QString &deviceId,
                               const std::optional<QString> &userScope);
// "<scope>:<device id>".
QString settingsCacheScope(const QString &deviceId, const std::optional<QString> &userScope);

} // namespace melodeck
