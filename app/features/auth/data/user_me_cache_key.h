#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// "user_me_cache", then ":" and the normalised e-mail when there is one, then ":" and
// the device id when there is one: the preference under which the current user's
// record is kept for offline starts.
QString userMeCacheKey(const std::optional<QString> &email, const QString &deviceId);

} // namespace melodeck
