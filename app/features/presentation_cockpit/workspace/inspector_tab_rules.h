#pragma once

#include "features/lyrics_presentation/presentation_enumerations.h"

#include <QString>

#include <optional>

namespace melodeck {

class LyricsPresentationCustomSlide;
class LyricsPresentationState;
class SetlistSongResponse;

// The tab's id as screens and the control screen hold it ("general" ... "output"); an unknown
// id reads as text.
QString inspectorTabId(PresentationInspectorTab tab);
PresentationInspectorTab inspectorTabFromId(const QString &id);

// What the draft selection is, for the tabs that apply to it.
struct InspectorSelectionKinds
{
    bool countdown = false;
    bool document = false;
    bool video = false;
    bool songSlide = false;

    // Every selection has text to style but a page or a video.
    bool textApplies() const { return !document && !video; }
};
InspectorSelectionKinds inspectorSelectionKinds(const LyricsPresentationState &state);

// The tab the inspector draws: the given one where it applies to the selection, else the
// nearest that does. Only the drawing follows; the control screen keeps its own tab.
PresentationInspectorTab correctedInspectorTab(PresentationInspectorTab given,
                                               const InspectorSelectionKinds &kinds);

// The tab that fits a new selection: the settings tabs and background stay, a custom slide's
// own tab is kept, anything else moves to the selection's own tab.
PresentationInspectorTab inspectorTabForSelection(const LyricsPresentationState &state,
                                                  PresentationInspectorTab current);
PresentationInspectorTab
inspectorTabForCustomSlideSelection(const LyricsPresentationCustomSlide &slide,
                                    PresentationInspectorTab current);
// Tells one selection from the next: "custom:<id>" or "song:<index>"; none while cleared.
std::optional<QString> presentationInspectorSelectionKey(const LyricsPresentationState &state);

// Whether the entry is the live session's current one: by entry id when the presentation holds
// that entry, else by song id.
bool isLivePresentationSetlistSong(const LyricsPresentationState &state,
                                   const SetlistSongResponse &entry);

} // namespace melodeck
