#pragma once

#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/lyrics_presentation/presentation_output_displays.h"

#include <optional>

namespace melodeck {

// Texts the presentation workspace shows, translated.

// A video's file name, a document's name (empty while its pages render), or what adding one
// is called.
QString customPresentationSlideTitle(const LyricsPresentationCustomSlide &slide);
// The entry's song title trimmed, or the untitled text.
QString presentationSongTitle(const SetlistSongResponse &entry);
// The title of the live session's current entry (by entry id, else by song id), or none.
std::optional<QString> livePresentationSongTitle(const LyricsPresentationState &state);
// No live set, paused, or active.
QString livePresentationSessionStatus(const LyricsPresentationState &state);
// A display by its name, else by its place ("Display 2").
QString presentationDisplayLabel(const PresentationOutputDisplay &display);
// The inspector tab to keep when a song slide is selected: the custom-slide tabs become text.
PresentationInspectorTab inspectorTabForSongSlideSelection(PresentationInspectorTab tab);

} // namespace melodeck
