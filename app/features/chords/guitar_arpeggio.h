#pragma once

#include "features/chords/chord_formula.h"

#include <QList>

namespace melodeck {

struct GuitarArpeggioPosition
{
    int fret = 0;
    int midi = 0;
    int string = 0; // 0 is the low E string

    bool operator==(const GuitarArpeggioPosition &other) const = default;
};

// A chord shown as single notes within the first four frets, from the bass up,
// for chords the guitar library has no shape for.
class GuitarArpeggio
{
public:
    // Raises std::invalid_argument for a formula that is not supported.
    static GuitarArpeggio fromChord(const ChordFormula &formula);

    const QList<GuitarArpeggioPosition> &positions() const { return m_positions; }

private:
    QList<GuitarArpeggioPosition> m_positions;
};

} // namespace melodeck
