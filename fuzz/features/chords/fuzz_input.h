#pragma once

#include "features/chords/chord_catalog.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace melodeck::fuzz {

// The built-in catalogue, read once.
inline const ChordCatalog &assetCatalog()
{
    static const ChordCatalog catalog = [] {
        QFile file(QStringLiteral(":/assets/chords/catalog.json"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return ChordCatalog::decode(file.readAll());
    }();
    return catalog;
}

inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A broken promise of the code under test: make libFuzzer keep the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace melodeck::fuzz
