#pragma once

#include "models/api/setlist_response.h"

#include <QString>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The set list as the cached set-list list holds it, without loading the list: none while the
// list is not loaded or does not hold it.
std::optional<SetlistResponse> cachedSetlist(ProviderContainer &container, qint64 setlistId);
std::optional<QString> cachedSetlistTitle(ProviderContainer &container, qint64 setlistId);

// Whether the set list's running session belongs on the home: the current user owns the set
// list (the given record, else the cached one) or takes part in it.
bool isHomeLiveAttentionEligible(ProviderContainer &container, qint64 setlistId,
                                 const std::optional<SetlistResponse> &setlist = std::nullopt);

} // namespace melodeck
