#pragma once

#include "features/chords/pickers/range_tone.h"

#include <QList>

#include <optional>

namespace melodeck {

class ChordCatalog;

// The tone range picker's choice: the low and the high tone and the side being edited.
struct SongRangeChoice
{
    RangeTone low;
    RangeTone high{QStringLiteral("C"), 1, 5};
    bool editingHigh = false;

    // Unreadable texts fall back to C4 (low) and C5 (high).
    static SongRangeChoice fromTexts(const QString &low, const QString &high,
                                     const ChordCatalog &catalog);

    const RangeTone &active() const { return editingHigh ? high : low; }
    // The active tone with the given parts replaced; the other tone is untouched.
    SongRangeChoice updated(std::optional<QString> letter, std::optional<int> accidental,
                            std::optional<int> octave) const;
    // 1 to 7 and the active tone's own octave, ascending.
    QList<int> octaveChoices() const;
    // Equal pitches are a valid range.
    bool isValid(const ChordCatalog &catalog) const;

    bool operator==(const SongRangeChoice &other) const = default;
};

} // namespace melodeck
