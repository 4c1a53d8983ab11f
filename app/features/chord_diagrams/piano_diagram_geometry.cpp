/*
 * Lays out a keyboard from a voicing's key range: white keys share the width equally, black keys
 * are centred on the borders between them, and both are then marked with their role in the chord.
 */
#include "features/chord_diagrams/piano_diagram_geometry.h"

namespace melodeck {

QSizeF pianoNaturalSize(int whiteKeyCount, bool compact, double scale)
{
    return compact ? QSizeF(whiteKeyCount * 13 * scale, 42 * scale)
                   : QSizeF(whiteKeyCount * 22.0, 108);
}

PianoDiagramGeometry PianoDiagramGeometry::make(const PianoVoicing &voicing, bool compact,
                                                double width)
{
    PianoDiagramGeometry g;
    g.keyHeight = compact ? 40 : 88;
    QList<int> whites;
    for (int key = voicing.firstKey(); key <= voicing.lastKey(); ++key) {
        if (!PianoVoicing::isBlackKey(key))
            whites.append(key);
    }
    // Guards the division below; the result then has a key height but no keys.
    if (whites.isEmpty() || voicing.keys().isEmpty())
        return g;
    g.whiteWidth = width / whites.size();
    const double w = g.whiteWidth;
    for (int i = 0; i < whites.size(); ++i)
        g.whiteKeys.append({whites[i], false, QRectF(i * w + 0.6, 0, w - 1.2, g.keyHeight)});
    // Checks both outer edges too, so a black key there is included although half of it lies
    // outside the width; the painter has to clip it.
    for (int i = 0; i <= whites.size(); ++i) {
        const int key = i == 0 ? whites.first() - 1 : whites[i - 1] + 1;
        if (PianoVoicing::isBlackKey(key))
            g.blackKeys.append(
                {key, true, QRectF(i * w - 0.32 * w, 0, 0.64 * w, 0.62 * g.keyHeight)});
    }
    for (QList<PianoKeyShape> *keys : {&g.whiteKeys, &g.blackKeys}) {
        for (PianoKeyShape &key : *keys) {
            key.chordKey = voicing.keys().contains(key.midi);
            key.rootDot = key.chordKey && key.midi % 12 == voicing.rootPitch();
            key.lowest = key.midi == voicing.lowestKey();
        }
    }
    return g;
}

} // namespace melodeck
