#pragma once

#include "features/chord_diagrams/guitar_voicing.h"

#include <QList>

namespace melodeck::tools {

// Familiar open and barre shapes, fingered as taught.
QList<GuitarVoicing> handMadeShapes();

} // namespace melodeck::tools
