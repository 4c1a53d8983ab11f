#pragma once

#include "registry/provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

struct LiveOverviewCacheOptions
{
    // Reconciles the set list's summary holder with what was learned.
    bool refreshActiveSession = true;
    // Drops the set list's cached detail.
    bool invalidateSetlistDetail = false;
    // Re-reads the set list's row in the cached set lists.
    bool refreshSetlistRow = false;
};

// Brings the live views of a set list (its summary, the home list, its row) in line after
// something learned whether it is live (`expectedActive`) and which session it runs. What the
// ledger refuses changes nothing.
void invalidateSetlistLiveOverviewCaches(ProviderContainer &container, qint64 setlistId,
                                         std::optional<bool> expectedActive,
                                         std::optional<qint64> expectedSessionId,
                                         LiveOverviewCacheOptions options = {});

// Takes a deleted set list out of every live view, and deletes set lists.
class LiveSetlistOverviewController
{
public:
    explicit LiveSetlistOverviewController(ProviderContainer &container);

    // Marks it deleted in the ledger (so no late snapshot, reply or frame makes it live
    // again), ends its summary and home entry, and drops its cached detail, resolved songs
    // and live state; with `removeCachedSetlist` also its row.
    void removeDeletedSetlist(qint64 setlistId, bool removeCachedSetlist = true);
    // Deletes through the set lists (the row goes at once and comes back on a refusal, whose
    // failure is raised), then removes it from the live views.
    QCoro::Task<void> deleteSetlist(qint64 setlistId);

private:
    ProviderContainer *m_container;
};

extern const Provider<std::shared_ptr<LiveSetlistOverviewController>>
    liveSetlistOverviewControllerProvider;

} // namespace melodeck
