#pragma once

#include "features/chords/chord_catalog.h"

#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

// The catalogue in use and the entity tag the service sent it under (none for
// the built-in asset). Shared as a pointer: the same object means no change.
struct ChordCatalogSnapshot
{
    ChordCatalog catalog;
    std::optional<QString> etag;
};

using ChordCatalogSnapshotPtr = std::shared_ptr<const ChordCatalogSnapshot>;

} // namespace melodeck
