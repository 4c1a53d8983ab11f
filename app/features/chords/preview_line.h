#pragma once

#include "features/chords/preview_chord_anchor.h"

#include <QList>
#include <QString>

namespace melodeck {

enum class PreviewLineType { blank, lyrics, chordsOnly };

// One line of a song: its lyrics without the brackets and its chords.
struct PreviewLine
{
    QString text;
    PreviewLineType type = PreviewLineType::blank;
    QList<PreviewChordAnchor> anchors;

    bool operator==(const PreviewLine &other) const = default;
};

} // namespace melodeck
