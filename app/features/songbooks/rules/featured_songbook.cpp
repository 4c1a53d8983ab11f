#include "features/songbooks/rules/featured_songbook.h"

#include <QSet>

#include <algorithm>

namespace melodeck {

std::optional<SongbookResponse>
featuredSongbook(const QList<SongbookResponse> &shown,
                 const std::optional<QList<SongbookResponse>> &recentlyVisited)
{
    if (shown.isEmpty())
        return std::nullopt;
    if (recentlyVisited) {
        QSet<qint64> shownIds;
        for (const SongbookResponse &songbook : shown)
            shownIds.insert(songbook.id());
        for (const SongbookResponse &ranked : *recentlyVisited) {
            if (!shownIds.contains(ranked.id()))
                continue;
            for (const SongbookResponse &songbook : shown) {
                if (songbook.id() == ranked.id())
                    return songbook;
            }
        }
    }
    QList<SongbookResponse> byUpdate = shown;
    std::stable_sort(byUpdate.begin(), byUpdate.end(),
                     [](const SongbookResponse &a, const SongbookResponse &b) {
                         return a.updatedAt() < b.updatedAt();
                     });
    return byUpdate.last();
}

} // namespace melodeck
