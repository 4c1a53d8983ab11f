#pragma once

#include <QString>

namespace melodeck {

class CatalogChordParser;

// The song key picker's choice: a natural note, an accidental and major or minor.
struct SongKeyChoice
{
    QString letter = QStringLiteral("C");
    int accidental = 1;
    bool minor = false;

    // A stored key read through the catalogue; only the form "minor" itself opens as
    // minor. A key that does not read gives C major.
    static SongKeyChoice fromKey(const CatalogChordParser &parser, const QString &key);

    QString root() const;
    // The key in storage notation: C, Eb, F#m.
    QString key() const;

    bool operator==(const SongKeyChoice &other) const = default;
};

} // namespace melodeck
