#pragma once

#include "features/chords/piano_voicing.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace melodeck {

struct PianoKeyShape
{
    int midi = 0;
    bool black = false;
    QRectF rect;
    bool chordKey = false;
    bool rootDot = false;
    bool lowest = false;
};

// The keys of a piano diagram in unscaled units: white keys first, then black ones.
struct PianoDiagramGeometry
{
    double keyHeight = 0;
    double whiteWidth = 0;
    QList<PianoKeyShape> whiteKeys;
    QList<PianoKeyShape> blackKeys;

    static PianoDiagramGeometry make(const PianoVoicing &voicing, bool compact, double width);
};

QSizeF pianoNaturalSize(int whiteKeyCount, bool compact, double scale);

} // namespace melodeck
