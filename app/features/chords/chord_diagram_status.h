#pragma once

#include <QString>

namespace melodeck {

// Whether a diagram can be drawn for a chord token. The member names are data:
// they appear in formula identities.
enum class ChordDiagramStatus { supported, unsupported, ambiguous, invalid };

QString toString(ChordDiagramStatus status);

} // namespace melodeck
