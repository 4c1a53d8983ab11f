#pragma once

#include "features/chords/preview_chord_anchor.h"

#include <QList>
#include <QString>

namespace melodeck {

// One visual row of a wrapped song line. Anchor offsets stay relative to the
// whole line's display text.
struct PreviewVisualLine
{
    int startOffset = 0;
    QString text;
    bool showsText = true;
    QList<PreviewChordAnchor> anchors;

    bool operator==(const PreviewVisualLine &other) const = default;
};

struct PreviewLaidOutLine
{
    QList<PreviewVisualLine> visualLines;
};

} // namespace melodeck
