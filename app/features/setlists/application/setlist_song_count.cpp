/*
 * Derives a set list's song count from the loaded list or, failing that, from its detail, and
 * recomputes when a source it watched changes.
 */
#include "features/setlists/application/setlist_song_count.h"

#include "features/setlists/application/setlist_detail_provider.h"
#include "features/setlists/application/setlists_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Family<qint64, Provider<qint64>> setlistSongCountApiProvider =
    makeProviderFamily<qint64, qint64>(
        u"setlistSongCountApiProvider"_s,
        [](Ref &ref, const qint64 &setlistId) -> qint64 {
            const AsyncValue<QList<SetlistResponse>> list = ref.watch(setlistsApiProvider);
            if (const auto &rows = list.valueOrNull()) {
                const auto row = std::find_if(rows->cbegin(), rows->cend(),
                                              [&](const auto &r) { return r.id() == setlistId; });
                // Tests whether a count is present, not its value, so a known 0 is returned here.
                // Returning early also leaves the detail unwatched, which spares loading it.
                if (row != rows->cend() && row->songCount())
                    return *row->songCount();
            }
            const AsyncValue<SetlistDetailResponse> detail =
                ref.watch(setlistDetailApiProvider(setlistId));
            if (!detail.valueOrNull())
                return 0;
            // The detail's own count wins over the length of its songs: without a count, 12 songs
            // give 12.
            return detail.valueOrNull()->songCount().value_or(detail.valueOrNull()->songs().size());
        },
        false);

} // namespace melodeck
