#pragma once

#include <QString>

namespace melodeck {

class ChordCatalog;

// One pitch of a song's tone range: a natural note, an accidental (0 flat, 1 natural,
// 2 sharp) and an octave, such as C#4 or Bb-1.
struct RangeTone
{
    QString letter = QStringLiteral("C");
    int accidental = 1;
    int octave = 4;

    // "A3", "F♯5", "Bb-1"; anything else (an unknown note, a lowercase letter, an octave
    // too large for an integer) is C natural at the default octave.
    static RangeTone parse(const QString &text, int defaultOctave, const ChordCatalog &catalog);

    QString root() const;
    QString value() const;
    // Octave × 12 + pitch class + accidental − 1: B#3 and C4 are both 48.
    int pitch(const ChordCatalog &catalog) const;

    bool operator==(const RangeTone &other) const = default;
};

} // namespace melodeck
