#pragma once

#include <QColor>

namespace melodeck::AppTapFeedback {

// The shared hover, focus and press overlay of tappable surfaces: pressed wins over
// hovered or focused; an idle surface has none (transparent).
QColor overlayColor(bool pressed, bool hovered, bool focused);

} // namespace melodeck::AppTapFeedback
