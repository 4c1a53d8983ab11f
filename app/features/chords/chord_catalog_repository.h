#pragma once

#include "features/chords/chord_catalog_http_client.h"
#include "features/chords/chord_catalog_snapshot.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace melodeck {

class PreferencesStore;

// Where the catalogue comes from: the built-in asset, the cached copy of the
// last accepted service catalogue, and a conditional refresh from the service.
class ChordCatalogRepository : public std::enable_shared_from_this<ChordCatalogRepository>
{
public:
    using AssetReader = std::function<QByteArray()>;

    ChordCatalogRepository(std::unique_ptr<ChordCatalogHttpClient> client,
                           PreferencesStore *preferences, AssetReader readAsset);
    ~ChordCatalogRepository();

    QString cacheKey() const;

    // The cached catalogue when it is at least as new as the asset, else the
    // asset's. An unreadable asset raises.
    QCoro::Task<ChordCatalogSnapshotPtr> loadLocal();
    // A newer catalogue from the service, or `current` when none was accepted.
    // Concurrent callers share one request and its result.
    QCoro::Task<ChordCatalogSnapshotPtr> refresh(ChordCatalogSnapshotPtr current);

private:
    struct PendingRefresh;

    QCoro::Task<ChordCatalogSnapshotPtr> fetch(ChordCatalogSnapshotPtr current);
    void writeCache(const ChordCatalogSnapshot &snapshot);

    std::unique_ptr<ChordCatalogHttpClient> m_client;
    PreferencesStore *m_preferences;
    AssetReader m_readAsset;
    std::shared_ptr<PendingRefresh> m_inFlight;
};

// Reads the built-in catalogue from the application's resources.
QByteArray readBuiltInChordCatalog();

} // namespace melodeck
