#pragma once

#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_notation_style.h"
#include "features/chords/musical_notation_system.h"

#include <QString>

#include <optional>

namespace melodeck {

// What screens use to show stored chord tokens: display in the user's
// notation, transposition, special tokens, section tags and keys. Without a
// parser (no catalogue yet) every operation gives its input back.
class ChordRendering
{
public:
    ChordRendering() = default;
    explicit ChordRendering(std::optional<CatalogChordParser> parser);

    const std::optional<CatalogChordParser> &parser() const { return m_parser; }
    bool operator==(const ChordRendering &other) const = default;

    QString transposeChord(const QString &token, int steps, const ChordNotationStyle &style,
                           const MusicalNotationSystem &system,
                           std::optional<bool> preferFlats = std::nullopt) const;
    QString format(const std::optional<QString> &token, const MusicalNotationSystem &system,
                   const ChordNotationStyle &style = ChordNotationStyle()) const;
    QString transposeStorage(const QString &token, int steps,
                             std::optional<bool> preferFlats = std::nullopt) const;
    std::optional<QString> specialDisplay(const QString &token) const;
    bool isSection(const QString &token) const;
    std::optional<QString> extractBaseKey(const QString &songText) const;
    bool preferFlatsForTranspose(const QString &key, int steps) const;
    int getTransposeSteps(const QString &fromKey, const QString &toKey) const;

private:
    std::optional<int> keyPitch(const QString &key) const;

    std::optional<CatalogChordParser> m_parser;
};

} // namespace melodeck
