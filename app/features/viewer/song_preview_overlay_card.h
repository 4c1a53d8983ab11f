#pragma once

#include <QSizeF>

namespace melodeck {

// The overlay's card for the space it is given: a 0.78 portrait card 420 to 1120 high,
// widened by the side panel, or the whole available area in full screen; never larger
// than the space.
QSizeF songPreviewOverlayCardSize(QSizeF space, bool fullscreen, bool sidePanelOpen);

} // namespace melodeck
