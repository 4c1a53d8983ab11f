#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// One piece of a typeset chord symbol.
struct ChordSpan
{
    QString text;
    bool accidental = false; // ♯ or ♭ in the symbol font, raised by a tenth of the size
    double sizeFactor = 1.0; // of the text size: 1.0 for ♯, 1.3 for ♭

    friend bool operator==(const ChordSpan &, const ChordSpan &) = default;
};

// Typesets a chord in display notation: "#" and "b" right after a capital A–H become
// ♯ and ♭ (so the "b" of "7b5" stays a letter), and each sign is a piece of its own;
// a slash chord keeps its "/" as plain text.
QList<ChordSpan> chordSpans(const QString &chord);
// The chord text with its signs replaced, as one plain string.
QString chordWithAccidentals(const QString &chord);

} // namespace melodeck
