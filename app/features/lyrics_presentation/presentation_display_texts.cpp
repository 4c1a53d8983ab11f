/*
 * Turns presentation state into translated texts for the workspace and picks the inspector tab
 * that fits a song slide. The functions hold no state: each reads the record it is given and looks
 * wording up by key through Tr. Song titles pass through one helper, so the live title and the
 * entry title share the same trimming and untitled text.
 */
#include "features/lyrics_presentation/presentation_display_texts.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QString customPresentationSlideTitle(const LyricsPresentationCustomSlide &slide)
{
    switch (slide.type()) {
    case LyricsPresentationCustomSlideType::video:
        return slide.videoFileName().value_or(Tr::t(u"presentation.add_video_slide"_s));
    case LyricsPresentationCustomSlideType::countdown:
        return Tr::t(u"presentation.add_countdown_slide"_s);
    case LyricsPresentationCustomSlideType::document:
        // Tested before the file name, so a document that is still rendering gives an empty title
        // even when its name is known.
        if (slide.isDocumentRendering())
            return QString();
        return slide.documentFileName().value_or(Tr::t(u"presentation.add_document_slide"_s));
    }
    return QString();
}

QString presentationSongTitle(const SetlistSongResponse &entry)
{
    const QString title = entry.toSongResponse().title().trimmed();
    return title.isEmpty() ? Tr::t(u"presentation.untitled_song"_s) : title;
}

std::optional<QString> livePresentationSongTitle(const LyricsPresentationState &state)
{
    const auto entryId = state.effectiveLiveCurrentSetlistSongId();
    const auto songId = state.effectiveLiveCurrentSongId();
    // The whole list is searched by entry id before song id is tried. If entries 1 and 3 hold the
    // same song and entry 3 is live, one combined loop could stop at entry 1.
    for (const SetlistSongResponse &entry : state.songs()) {
        if (entryId && entry.id() == *entryId)
            return presentationSongTitle(entry);
    }
    for (const SetlistSongResponse &entry : state.songs()) {
        if (songId && entry.songId() == *songId)
            return presentationSongTitle(entry);
    }
    return std::nullopt;
}

QString presentationDisplayLabel(const PresentationOutputDisplay &display)
{
    return display.name.isEmpty()
               ? Tr::t(u"presentation.display_number"_s, {{u"number"_s, display.position}})
               : display.name;
}

QString livePresentationSessionStatus(const LyricsPresentationState &state)
{
    // Checked before the pause flag, so a paused state without an active session still reads as no
    // live set.
    if (!state.hasActiveLiveSession())
        return Tr::t(u"presentation.no_active_live_set"_s);
    if (state.isLiveSessionPaused())
        return Tr::t(u"presentation.live_set_paused"_s);
    return Tr::t(u"presentation.live_set_active"_s);
}

PresentationInspectorTab inspectorTabForSongSlideSelection(PresentationInspectorTab tab)
{
    switch (tab) {
    case PresentationInspectorTab::text:
    case PresentationInspectorTab::background:
    case PresentationInspectorTab::layout:
    case PresentationInspectorTab::general:
    case PresentationInspectorTab::output:
        return tab;
    // These tabs belong to custom slides, so a song slide falls back to text.
    case PresentationInspectorTab::document:
    case PresentationInspectorTab::video:
    case PresentationInspectorTab::countdown:
        return PresentationInspectorTab::text;
    }
    return PresentationInspectorTab::text;
}

} // namespace melodeck
