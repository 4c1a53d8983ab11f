#pragma once

#include "models/api/songbook_response.h"

#include <QList>

#include <optional>

namespace melodeck {

// The songbook the workspace desk features among the shown ones: the first of the recently
// visited ranking that is shown; without a ranking, or none of it shown, the one updated
// last (the later in the shown order on a tie). Nothing when none is shown.
std::optional<SongbookResponse>
featuredSongbook(const QList<SongbookResponse> &shown,
                 const std::optional<QList<SongbookResponse>> &recentlyVisited);

} // namespace melodeck
