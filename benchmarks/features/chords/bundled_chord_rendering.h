#pragma once

#include "features/chords/chord_catalog.h"
#include "features/chords/chord_rendering.h"

#include <QFile>

namespace melodeck::bench {

// The renderer of the catalogue the program ships.
inline ChordRendering bundledChordRendering()
{
    QFile file(QStringLiteral(":/assets/chords/catalog.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue");
    return ChordRendering(CatalogChordParser(ChordCatalog::decode(file.readAll())));
}

} // namespace melodeck::bench
