#pragma once

#include "features/lyrics_presentation/lyrics_presentation_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// What the inspector edits: the draft custom slide while one is active and the selection is
// not cleared, else none (a song slide or nothing).
std::optional<LyricsPresentationCustomSlide>
selectedInspectorCustomSlide(const LyricsPresentationState &state);

// The tab flags the program panel passes for the draft selection.
struct InspectorTabFlags
{
    bool showDocument = false;
    bool showVideo = false;
    bool showCountdown = false;
    bool showLayout = false;
    bool showText = true;
};
InspectorTabFlags inspectorTabFlags(const LyricsPresentationState &state);

// The tabs the bar lists: the slide's own tabs, text, background and layout where the flags
// allow. General and output are the settings page's, which covers the bar.
QList<PresentationInspectorTab> offeredInspectorTabs(const InspectorTabFlags &flags);

// The translation key of the tab's label.
QString inspectorTabLabelKey(PresentationInspectorTab tab);

// The footer naming the slide the inspector edits; none while nothing is selected.
struct SelectedSlideFooterData
{
    enum class Icon { countdown, document, video, songSlide };
    Icon icon = Icon::songSlide;
    QString title;
    QString meta;
};
std::optional<SelectedSlideFooterData>
selectedSlideFooterData(const LyricsPresentationState &state);

// The output panel's "current song" and "current slide" values, translated.
QString outputPanelCurrentSong(const LyricsPresentationState &state);
QString outputPanelCurrentSlide(const LyricsPresentationState &state);

} // namespace melodeck
