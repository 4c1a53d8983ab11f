#pragma once

#include <QHashFunctions>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

// The key of one viewer's state holder. The id lists compare by identity, so every
// viewer gets a holder of its own, also for the same song.
struct SongPreviewNotifierArgs
{
    using Ids = std::shared_ptr<const QList<qint64>>;

    qint64 songId = 0;
    Ids songIds = std::make_shared<const QList<qint64>>();
    std::optional<qint64> setlistId;
    std::optional<qint64> settingsSetlistId;
    std::optional<qint64> setlistSongId;
    Ids setlistSongIds = std::make_shared<const QList<qint64>>();
    bool isLiveLaunch = false;

    bool operator==(const SongPreviewNotifierArgs &other) const = default;
};

size_t qHash(const SongPreviewNotifierArgs &args, size_t seed = 0) noexcept;

} // namespace melodeck
