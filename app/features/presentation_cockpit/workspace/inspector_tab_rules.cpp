/*
 * Decides which inspector tab suits the draft selection and which set list entry is live. The
 * selection is read in a fixed order: cleared first, then custom slide, then song slide. One path
 * corrects a given tab for drawing from the selection's kinds; the other picks a tab when the
 * selection changes. The functions hold no state, so the same input gives the same answer.
 */
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"

#include "features/lyrics_presentation/lyrics_presentation_state.h"
#include "features/lyrics_presentation/presentation_display_texts.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Tab = PresentationInspectorTab;

// Indexed by the enumerator's value and cast back from the position, so the order here must match
// the enumeration.
constexpr std::array<QStringView, 8> kInspectorTabIds{
    u"general", u"document", u"video", u"countdown", u"text", u"background", u"layout", u"output"};

bool isSettingsTab(Tab tab)
{
    return tab == Tab::general || tab == Tab::output;
}

} // namespace

QString inspectorTabId(PresentationInspectorTab tab)
{
    return kInspectorTabIds.at(std::size_t(tab)).toString();
}

PresentationInspectorTab inspectorTabFromId(const QString &id)
{
    for (std::size_t i = 0; i < kInspectorTabIds.size(); ++i) {
        if (id == kInspectorTabIds.at(i))
            return Tab(i);
    }
    return Tab::text;
}

InspectorSelectionKinds inspectorSelectionKinds(const LyricsPresentationState &state)
{
    InspectorSelectionKinds kinds;
    // A cleared selection leaves every flag false, and textApplies() is then true.
    if (state.isDraftSelectionCleared())
        return kinds;
    if (state.isDraftCustomSlideActive()) {
        if (const auto slide = state.draftCustomSlide()) {
            kinds.countdown = slide->isCountdown();
            kinds.document = slide->isDocument();
            kinds.video = slide->isVideo();
        }
        // Returns even when the custom slide can't be found, so songSlide is never set while a
        // custom slide is active.
        return kinds;
    }
    kinds.songSlide = state.draftSlide().has_value();
    return kinds;
}

PresentationInspectorTab correctedInspectorTab(PresentationInspectorTab given,
                                               const InspectorSelectionKinds &kinds)
{
    switch (given) {
    case Tab::document:
        if (kinds.document)
            return given;
        // With the document tab given, a countdown slide leads to countdown, a video to video, and
        // a song slide or no selection to text.
        return kinds.countdown ? Tab::countdown : kinds.video ? Tab::video : Tab::text;
    case Tab::video:
        if (kinds.video)
            return given;
        return kinds.document ? Tab::document : kinds.countdown ? Tab::countdown : Tab::text;
    case Tab::countdown:
        if (kinds.countdown)
            return given;
        return kinds.document ? Tab::document : kinds.video ? Tab::video : Tab::text;
    case Tab::text:
        if (kinds.textApplies())
            return given;
        // Reached only for a document or a video, so whatever is not a document is a video.
        return kinds.document ? Tab::document : Tab::video;
    case Tab::layout:
        if (kinds.songSlide)
            return given;
        // Layout applies to song slides alone; with no kind set, as after clearing, output is
        // drawn.
        return kinds.document    ? Tab::document
               : kinds.video     ? Tab::video
               : kinds.countdown ? Tab::countdown
                                 : Tab::output;
    case Tab::general:
    case Tab::background:
    case Tab::output:
        break;
    }
    return given;
}

PresentationInspectorTab inspectorTabForSelection(const LyricsPresentationState &state,
                                                  PresentationInspectorTab current)
{
    // Background is not kept here, unlike for a custom slide: clearing the selection while on it
    // leads to text.
    if (state.isDraftSelectionCleared())
        return isSettingsTab(current) ? current : Tab::text;
    if (state.isDraftCustomSlideActive()) {
        // If the active custom slide can't be found, control falls through to the song slide check
        // and finally to output.
        if (const auto slide = state.draftCustomSlide())
            return inspectorTabForCustomSlideSelection(*slide, current);
    }
    if (state.draftSlide())
        return inspectorTabForSongSlideSelection(current);
    return Tab::output;
}

PresentationInspectorTab
inspectorTabForCustomSlideSelection(const LyricsPresentationCustomSlide &slide,
                                    PresentationInspectorTab current)
{
    if (isSettingsTab(current) || current == Tab::background)
        return current;
    // A countdown also has text to style, so the text tab survives moving to one; the layout tab,
    // for example, changes to countdown.
    if (slide.isCountdown())
        return current == Tab::countdown || current == Tab::text ? current : Tab::countdown;
    if (slide.isDocument())
        return Tab::document;
    return Tab::video;
}

std::optional<QString> presentationInspectorSelectionKey(const LyricsPresentationState &state)
{
    if (state.isDraftSelectionCleared())
        return std::nullopt;
    if (state.isDraftCustomSlideActive()) {
        if (const auto slide = state.draftCustomSlide())
            return u"custom:%1"_s.arg(slide->id());
        return std::nullopt;
    }
    if (!state.draftSlide())
        return std::nullopt;
    // Custom slides are told apart by id, song slides by position, giving keys such as "custom:12"
    // and "song:3". The prefix keeps an id and an equal index from colliding.
    return u"song:%1"_s.arg(state.draftSlideIndex());
}

bool isLivePresentationSetlistSong(const LyricsPresentationState &state,
                                   const SetlistSongResponse &entry)
{
    if (const auto liveEntry = state.effectiveLiveCurrentSetlistSongId()) {
        // The entry id counts only if the presentation holds that entry. Say entries 7 and 9 both
        // play song 3 and 7 is live: only 7 matches. If 7 is not among the songs, the live song id
        // 3 decides and both match.
        const bool held = std::any_of(state.songs().cbegin(), state.songs().cend(),
                                      [&](const auto &song) { return song.id() == *liveEntry; });
        if (held)
            return entry.id() == *liveEntry;
    }
    if (const auto liveSong = state.effectiveLiveCurrentSongId())
        return entry.songId() == *liveSong;
    return false;
}

} // namespace melodeck
