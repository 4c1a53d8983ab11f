#pragma once

#include "features/chords/musical_notation_system.h"

#include <QList>
#include <QSet>
#include <QString>

namespace melodeck {

class ChordEditorSession;

enum class ChordTokenKind { Section, Valid, Bad };

// How one bracket token of the editor's text is drawn. Positions are text positions.
struct ChordTokenHighlight
{
    qsizetype start = 0; // the "["
    qsizetype end = 0;   // just after the "]"
    ChordTokenKind kind = ChordTokenKind::Bad;
    // "#" and "b" after a note letter, drawn as sharp and flat signs.
    QList<qsizetype> accidentals;

    bool operator==(const ChordTokenHighlight &other) const = default;
};

// Classifies every token of `text` afresh. With a session it is brought up to date and
// validates the whole text, and tokens starting at `flaggedStarts` (the service's
// rejections) are bad. Without one, the fixed-pattern reader judges each token for
// `system`.
QList<ChordTokenHighlight> chordTokenHighlights(const QString &text, ChordEditorSession *session,
                                                const MusicalNotationSystem &system,
                                                const QSet<int> &flaggedStarts);

} // namespace melodeck
