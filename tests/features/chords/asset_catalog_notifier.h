/*
 * Gives tests a catalogue notifier whose build() awaits nothing: it wraps assetCatalog() in a new
 * snapshot and leaves the optional second member empty.
 */
#pragma once

#include "chord_test_catalog.h"

#include "features/chords/chord_catalog_notifier.h"

namespace melodeck::test {

// The shipped catalogue, at once.
class AssetCatalogNotifier : public ChordCatalogNotifier
{
public:
    explicit AssetCatalogNotifier(Ref &ref) : ChordCatalogNotifier(ref) {}

protected:
    QCoro::Task<ChordCatalogSnapshotPtr> build() override
    {
        co_return std::make_shared<const ChordCatalogSnapshot>(
            ChordCatalogSnapshot{assetCatalog(), std::nullopt});
    }
};

} // namespace melodeck::test
