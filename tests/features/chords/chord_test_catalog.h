#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_catalog.h"

#include <QFile>
#include <QString>
#include <QtTest>

namespace melodeck::test {

// The built-in catalogue document as shipped in the source tree.
inline CatalogJson assetDocument()
{
    QFile file(QString::fromUtf8(MELODECK_SOURCE_DIR "/assets/chords/catalog.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the chord catalogue asset");
    const QByteArray bytes = file.readAll();
    return CatalogJson::parse(bytes.constBegin(), bytes.constEnd());
}

inline const ChordCatalog &assetCatalog()
{
    static const ChordCatalog catalog = ChordCatalog::fromJson(assetDocument());
    return catalog;
}

inline CatalogChordParser assetParser()
{
    return CatalogChordParser(assetCatalog());
}

// The identities of the chords a parse found, in order.
inline QStringList identities(const CatalogParseResult &result)
{
    QStringList list;
    for (const CatalogChord &chord : result.chords())
        list.append(chord.identity());
    return list;
}

// Sets (or, with a null value, removes) the value at a JSON pointer.
inline void patch(CatalogJson &document, const std::string &pointer, const CatalogJson &value)
{
    const CatalogJson::json_pointer path(pointer);
    if (value.is_discarded()) {
        CatalogJson &parent = document.at(path.parent_pointer());
        if (parent.is_array())
            parent.erase(std::stoul(path.back()));
        else
            parent.erase(path.back());
        return;
    }
    document[path] = value;
}

} // namespace melodeck::test
