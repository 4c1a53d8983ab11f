#pragma once

#include <QIcon>

namespace melodeck::host {

// The program's icon in its six sizes (16 to 256 pixels), drawn from assets/icons/melodeck.svg:
// the icon of every window of the program.
QIcon programIcon();

} // namespace melodeck::host
