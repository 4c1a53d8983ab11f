/*
 * Fits the selection in a presentation state to changed lists of custom slides and finds the next
 * free id. Slides are matched by id, not by position, so a selection survives reordering. The
 * draft and live copies are handled apart but by the same rules, and each function works from its
 * arguments alone.
 */
#include "features/lyrics_presentation/custom_slide_lists.h"

#include <algorithm>

namespace melodeck {

namespace {

// Gives -1 both when nothing was selected and when the selected slide is gone, so withMediaSlides
// treats the two alike.
int positionOfId(const QList<LyricsPresentationCustomSlide> &slides,
                 const std::optional<LyricsPresentationCustomSlide> &selected)
{
    if (!selected)
        return -1;
    for (int i = 0; i < slides.size(); ++i) {
        if (slides.at(i).id() == selected->id())
            return i;
    }
    return -1;
}

} // namespace

LyricsPresentationState withMediaSlides(const LyricsPresentationState &state,
                                        const QList<LyricsPresentationCustomSlide> &draft,
                                        const QList<LyricsPresentationCustomSlide> &live)
{
    const int a = positionOfId(draft, state.draftCustomSlide());
    const int b = positionOfId(live, state.liveCustomSlide());
    // The flags test the raw positions, not the clamped indexes. For a removed slide a is -1 and
    // the index becomes 0; without a >= 0 the slide now at 0 would be shown in its place.
    return state.copyWith({.draftCustomSlides = draft,
                           .liveCustomSlides = live,
                           .draftCustomSlideIndex = std::max(a, 0),
                           .liveCustomSlideIndex = std::max(b, 0),
                           .isDraftCustomSlideActive = state.isDraftCustomSlideActive() && a >= 0,
                           .isLiveCustomSlideActive = state.isLiveCustomSlideActive() && b >= 0,
                           .isDraftSelectionCleared = state.isDraftSelectionCleared() ||
                                                      (state.isDraftCustomSlideActive() && a < 0),
                           .isLiveSelectionCleared = state.isLiveSelectionCleared() ||
                                                     (state.isLiveCustomSlideActive() && b < 0)});
}

int customSlideIndexForId(const QList<LyricsPresentationCustomSlide> &slides,
                          std::optional<qint64> id, int fallback)
{
    if (id) {
        for (int i = 0; i < slides.size(); ++i) {
            if (slides.at(i).id() == *id)
                return i;
        }
    }
    if (slides.isEmpty())
        return 0;
    // With two slides and no match, fallback 5 gives 1 and -2 gives 0. The empty check has to come
    // first, as std::clamp is undefined for an upper bound of -1.
    return std::clamp(fallback, 0, int(slides.size()) - 1);
}

qint64 nextCustomSlideIdOf(const LyricsPresentationState &state)
{
    qint64 largest = 0;
    // The live copy may still hold a slide the draft has dropped, so both count: draft ids 1 and 2
    // with live id 5 give 6.
    for (const auto *list : {&state.draftCustomSlides(), &state.liveCustomSlides()}) {
        for (const LyricsPresentationCustomSlide &slide : *list)
            largest = std::max(largest, slide.id());
    }
    return largest + 1;
}

} // namespace melodeck
