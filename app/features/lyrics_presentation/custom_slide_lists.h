#pragma once

#include "features/lyrics_presentation/lyrics_presentation_state.h"

#include <QSet>

namespace melodeck {

// Installs new custom slide lists: each copy keeps its selected slide by id (index 0 when it
// is gone), stays on a custom slide only when it was and the slide is still there, and shows
// nothing when the custom slide it showed disappeared.
LyricsPresentationState withMediaSlides(const LyricsPresentationState &state,
                                        const QList<LyricsPresentationCustomSlide> &draft,
                                        const QList<LyricsPresentationCustomSlide> &live);

// The index of the slide with that id; 0 in an empty list; else the fallback clamped.
int customSlideIndexForId(const QList<LyricsPresentationCustomSlide> &slides,
                          std::optional<qint64> id, int fallback);

// The largest id of both copies plus one (1 when there are none).
qint64 nextCustomSlideIdOf(const LyricsPresentationState &state);

} // namespace melodeck
