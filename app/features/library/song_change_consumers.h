#pragma once

#include "registry/provider.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

// An import review batch that a song deletion finished (no pending song, no failed item).
struct FinishedImportReview
{
    QString importId;
    qint64 notificationId = 0;
};

// The consumers of song changes that live in other areas: set lists, song import and
// notifications. Song import overrides songChangeConsumersProvider; the set lists and the
// notifications fill a provider of their own (setlistViewsInvalidationProvider,
// songChangeNotificationReaderProvider), so one area's override never replaces another's.
// Until then these do nothing, and the song library is unaffected.
class SongChangeConsumers
{
public:
    virtual ~SongChangeConsumers() = default;

    // Marks the set-list list, details, resolved songs and song counts stale.
    virtual void invalidateSetlistViews(ProviderContainer &container);
    // Drops the ids from the import review; returns the batches that are now finished.
    virtual QList<FinishedImportReview> reconcileDeletedImportSongs(ProviderContainer &,
                                                                    const QSet<qint64> &)
    {
        return {};
    }
    // The import shown in the import view (its detail's id, else its summary's).
    virtual std::optional<QString> activeImportId(ProviderContainer &) { return std::nullopt; }
    // Returns the import view to idle.
    virtual void resetSongImport(ProviderContainer &) {}
    virtual void acknowledgeImportNotification(ProviderContainer &, const QString &) {}
};

extern const Provider<std::shared_ptr<SongChangeConsumers>> songChangeConsumersProvider;
// The set lists' part of invalidateSetlistViews; does nothing until they fill it.
extern const Provider<std::function<void(ProviderContainer &)>> setlistViewsInvalidationProvider;

// The notifications' part: marks an inbox notification read. Not waited for; failures are
// not reported. Does nothing until the notifications fill it.
using SongChangeNotificationReader = std::function<void(ProviderContainer &, qint64)>;
extern const Provider<SongChangeNotificationReader> songChangeNotificationReaderProvider;

} // namespace melodeck
