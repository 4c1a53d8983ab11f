/*
 * Turns a status into the fixed text ChordFormula::voicingIdentity uses as a prefix; invalid
 * leaves the switch and shares the final return with out-of-range values.
 */
#include "features/chords/chord_diagram_status.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString toString(ChordDiagramStatus status)
{
    switch (status) {
    case ChordDiagramStatus::supported:
        return u"supported"_s;
    case ChordDiagramStatus::unsupported:
        return u"unsupported"_s;
    case ChordDiagramStatus::ambiguous:
        return u"ambiguous"_s;
    case ChordDiagramStatus::invalid:
        break;
    }
    return u"invalid"_s;
}

} // namespace melodeck
