#pragma once

#include <QStringList>

namespace melodeck {

class ChordRendering;
class MusicalNotationSystem;

// The open strings' names, low to high, in the notation system (German names B as H).
QStringList guitarStringNames(const ChordRendering &rendering, const MusicalNotationSystem &system);

} // namespace melodeck
