#pragma once

#include <QString>

namespace melodeck {

// The member name is the stored value.
enum class ChordDiagramInstrument { guitar, piano };

inline QString instrumentName(ChordDiagramInstrument instrument)
{
    return instrument == ChordDiagramInstrument::piano ? QStringLiteral("piano")
                                                       : QStringLiteral("guitar");
}

} // namespace melodeck
