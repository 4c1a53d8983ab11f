#pragma once

#include "features/chords/chord_catalog_snapshot.h"
#include "registry/async_notifier.h"

#include <QCoroTask>

namespace melodeck {

// Publishes the current chord catalogue: the local one at first, a newer one
// from the service after `refresh`.
class ChordCatalogNotifier : public AsyncNotifier<ChordCatalogSnapshotPtr>
{
public:
    explicit ChordCatalogNotifier(Ref &ref) : AsyncNotifier(ref) {}

    // Asks the service for a newer catalogue; publishes only one that was accepted.
    QCoro::Task<> refresh();

protected:
    QCoro::Task<ChordCatalogSnapshotPtr> build() override;
};

} // namespace melodeck
