#pragma once

#include "registry/provider.h"

#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The consumers of song changes that live in other areas, one provider per area, so that one
// area's override never replaces another's. Until an area fills its provider its calls do
// nothing, and the song library is unaffected.

// The set lists' part: marks the set-list list, details, resolved songs and song counts stale.
extern const Provider<std::function<void(ProviderContainer &)>> setlistViewsInvalidationProvider;

// An import review batch that a song deletion finished (no pending song, no failed item).
struct FinishedImportReview
{
    qint64 importId = 0;
    qint64 notificationId = 0;
};

// The song import's part.
class ImportSongChangeConsumer
{
public:
    virtual ~ImportSongChangeConsumer() = default;
    // Drops the ids from the import review; returns the batches that are now finished.
    virtual QList<FinishedImportReview> reconcileDeletedImportSongs(ProviderContainer &,
                                                                    const QSet<qint64> &)
    {
        return {};
    }
    // The running import (its detail's id, else its summary's).
    virtual std::optional<qint64> activeImportId(ProviderContainer &) { return std::nullopt; }
    // Returns the running import to idle.
    virtual void resetSongImport(ProviderContainer &) {}
    // Marks the inbox notification of the import read, once it is found.
    virtual void acknowledgeImportNotification(ProviderContainer &, qint64 /*importId*/) {}
};

extern const Provider<std::shared_ptr<ImportSongChangeConsumer>> importSongChangeConsumerProvider;

// The notifications' part: marks an inbox notification read. Not waited for; failures are
// not reported. Does nothing until the notifications fill it.
using SongChangeNotificationReader = std::function<void(ProviderContainer &, qint64)>;
extern const Provider<SongChangeNotificationReader> songChangeNotificationReaderProvider;

} // namespace melodeck
