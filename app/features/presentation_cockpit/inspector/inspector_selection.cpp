/*
 * Derives from a presentation state which inspector tabs apply and what the slide footer and the
 * output panel say, keeping no state of its own. Each text is built by looking at the custom
 * slides first and then at the song slide of the draft. A cleared selection counts as no slide at
 * all: the footer then returns nothing, while the output panel shows the translated "none" text.
 */
#include "features/presentation_cockpit/inspector/inspector_selection.h"

#include "features/lyrics_presentation/presentation_display_texts.h"
#include "features/presentation_cockpit/workspace/inspector_tab_rules.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Indexed by the numeric value of PresentationInspectorTab, so the keys must stay in the order of
// that enum and a new tab needs its key here. The lookup does not check the range.
constexpr const char16_t *kTabLabelKeys[] = {
    u"presentation.general",   u"presentation.document",   u"presentation.video",
    u"presentation.countdown", u"presentation.text_style", u"presentation.background",
    u"presentation.layout",    u"presentation.output_tab"};

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

QString slideNumber(int number)
{
    return Tr::t(u"presentation.slide_number"_s, {{u"number"_s, number}});
}

} // namespace

std::optional<LyricsPresentationCustomSlide>
selectedInspectorCustomSlide(const LyricsPresentationState &state)
{
    // A draft slide can still exist after the selection was cleared, so both conditions are tested
    // before it is handed out.
    if (!state.isDraftCustomSlideActive() || state.isDraftSelectionCleared())
        return std::nullopt;
    return state.draftCustomSlide();
}

InspectorTabFlags inspectorTabFlags(const LyricsPresentationState &state)
{
    const InspectorSelectionKinds kinds = inspectorSelectionKinds(state);
    // The values are matched by position, so their order must follow InspectorTabFlags; swapping
    // two would compile and show the wrong tabs.
    return {kinds.document, kinds.video, kinds.countdown, kinds.songSlide, kinds.textApplies()};
}

QList<PresentationInspectorTab> offeredInspectorTabs(const InspectorTabFlags &flags)
{
    using Tab = PresentationInspectorTab;
    QList<Tab> tabs;
    if (flags.showDocument)
        tabs.append(Tab::document);
    if (flags.showVideo)
        tabs.append(Tab::video);
    if (flags.showCountdown)
        tabs.append(Tab::countdown);
    if (flags.showText)
        tabs.append(Tab::text);
    // Background depends on no flag, so the list is never empty. The order of the appends is the
    // order of the returned tabs.
    tabs.append(Tab::background);
    if (flags.showLayout)
        tabs.append(Tab::layout);
    return tabs;
}

QString inspectorTabLabelKey(PresentationInspectorTab tab)
{
    return QString::fromUtf16(kTabLabelKeys[int(tab)]);
}

std::optional<SelectedSlideFooterData> selectedSlideFooterData(const LyricsPresentationState &state)
{
    using Icon = SelectedSlideFooterData::Icon;
    if (state.isDraftSelectionCleared())
        return std::nullopt;
    if (state.isDraftCustomSlideActive()) {
        const auto custom = state.activeCustomSlide();
        if (!custom)
            return std::nullopt;
        SelectedSlideFooterData footer;
        if (custom->isCountdown()) {
            footer.icon = Icon::countdown;
            footer.title = Tr::t(u"presentation.countdown"_s);
        } else {
            // Whatever is neither a countdown nor a document gets the video icon.
            footer.icon = custom->isDocument() ? Icon::document : Icon::video;
            footer.title = customPresentationSlideTitle(*custom);
        }
        // Indexes count from 0 and the shown numbers from 1, here across the custom slides and
        // further down within the song.
        footer.meta = slideNumber(state.draftCustomSlideIndex() + 1);
        return footer;
    }
    const auto slide = state.draftSlide();
    if (!slide)
        return std::nullopt;
    SelectedSlideFooterData footer;
    const int song = slide->songIndex();
    // The index is checked because a slide may point at no entry of the song list. Index 2 in
    // range gives "03" and the song's title; otherwise the slide's own title is used without a
    // number, or the untitled text when it is blank.
    if (song >= 0 && song < state.songs().size()) {
        footer.title = twoDigits(song + 1) + u' ' + presentationSongTitle(state.songs().at(song));
    } else {
        const QString title = slide->title().trimmed();
        footer.title = title.isEmpty() ? Tr::t(u"presentation.untitled_song"_s) : title;
    }
    footer.meta = slideNumber(slide->slideIndexInSong() + 1);
    return footer;
}

namespace {

// The custom slide the output panel names: custom slides shown, the selection kept.
std::optional<LyricsPresentationCustomSlide>
outputPanelCustomSlide(const LyricsPresentationState &state)
{
    if (!state.isDraftCustomSlideActive() || state.isDraftSelectionCleared())
        return std::nullopt;
    return state.draftCustomSlide();
}

} // namespace

QString outputPanelCurrentSong(const LyricsPresentationState &state)
{
    if (const auto custom = outputPanelCustomSlide(state))
        return customPresentationSlideTitle(*custom);
    // Treating a cleared selection as a missing slide lets one check below cover both cases.
    const auto slide = state.isDraftSelectionCleared() ? std::nullopt : state.draftSlide();
    if (!slide)
        return Tr::t(u"common.none"_s);
    const int song = slide->songIndex();
    if (song >= 0 && song < state.songs().size())
        return presentationSongTitle(state.songs().at(song));
    const QString title = slide->title().trimmed();
    return title.isEmpty() ? Tr::t(u"presentation.untitled_song"_s) : title;
}

QString outputPanelCurrentSlide(const LyricsPresentationState &state)
{
    // Custom slides are counted over the whole custom list: index 1 of 5 reads "2/5".
    if (outputPanelCustomSlide(state))
        return u"%1/%2"_s.arg(state.draftCustomSlideIndex() + 1)
            .arg(state.draftCustomSlides().size());
    const auto slide = state.isDraftSelectionCleared() ? std::nullopt : state.draftSlide();
    if (!slide)
        return Tr::t(u"common.none"_s);
    // For a song slide both numbers refer to its song, not to the whole presentation.
    return u"%1/%2"_s.arg(slide->slideIndexInSong() + 1).arg(slide->slideCountInSong());
}

} // namespace melodeck
