/*
 * Hashes the same three values that operator== compares, so equal queries land in the same bucket.
 */
#include "models/api/song_settings_query.h"

namespace melodeck {

size_t qHash(const SongSettingsQuery &query, size_t seed) noexcept
{
    // has_value() keeps no set list (false, 0) distinct from set list 0 (true, 0).
    const std::optional<qint64> setlistId = query.setlistId();
    return qHashMulti(seed, query.songId(), setlistId.has_value(), setlistId.value_or(0),
                      query.cacheScope());
}

} // namespace melodeck
