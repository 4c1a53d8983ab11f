/*
 * Computes the cockpit's tile sizes, scroll offsets and selection marks from the widths and the
 * presentation state passed in, keeping no state of its own. The grid yields the tile widths, from
 * which the cell heights follow. Index lookups return none when there is nothing to mark or find,
 * so callers must test the result first.
 */
#include "features/presentation_cockpit/workspace/cockpit_layout_rules.h"

#include "features/lyrics_presentation/lyrics_presentation_state.h"

#include <algorithm>

namespace melodeck {

int PresentationMediaGridLayout::columns() const
{
    // Tested from the widest down, so the first match decides: 700 gives three columns.
    if (width >= 860)
        return 4;
    if (width >= 680)
        return 3;
    if (width >= 390)
        return 2;
    return 1;
}

double PresentationMediaGridLayout::cardWidth() const
{
    const int count = columns();
    // Three columns at 700 share 700 - 24, about 225.3 each; a negative width gives 0.
    return std::max(0.0, (width - (count - 1) * gap) / count);
}

PresentationMediaGridLayout presentationGridForBody(double bodyWidth)
{
    return {std::max(0.0, bodyWidth - 16)};
}

double slideBrowserTileWidth(double bodyWidth)
{
    return presentationGridForBody(bodyWidth).cardWidth();
}

double slideBrowserTilesHeight(int slideTiles, bool endTile, double tileWidth, double width)
{
    constexpr double tileHeight = 190;
    constexpr double endTileHeight = 52;
    constexpr double gap = PresentationMediaGridLayout::gap;
    // As the browser's Flow places them: a tile that would pass the edge starts a row.
    int rows = 0;
    double x = 0;
    for (int i = 0; i < slideTiles; ++i) {
        // With tiles of 200 in a width of 500, two start at 0 and 212; the third would end at 624
        // and so opens a new row.
        if (rows == 0 || (x != 0 && x + tileWidth > width)) {
            ++rows;
            x = 0;
        }
        x += tileWidth + gap;
    }
    double height = rows > 0 ? rows * tileHeight + (rows - 1) * gap : 0;
    // The extra gap counts only below slide rows: two rows and the end tile make 380 + 12 + 12 +
    // 52 = 456.
    if (endTile)
        height += (rows > 0 ? gap : 0) + endTileHeight;
    return height;
}

double programColumnWidth(double rowWidth)
{
    return std::clamp(rowWidth * 0.34, 360.0, 440.0);
}

double customSlideCellHeight(double tileWidth)
{
    // A tile 320 wide has a preview of 300 by 200, so the cell is 255 high.
    return (tileWidth - 20) / 1.5 + 20 + 28 + 7;
}

double mediaLibraryCardHeight(double cardWidth, bool panelMode)
{
    return customSlideCellHeight(cardWidth) + (panelMode ? 20 : 0);
}

double timelineViewportWidth(double available)
{
    // n tiles take n * 230 - 10, so 10 is added before dividing: 680 holds three, 679 only two.
    const double tiles = std::max(1.0, std::floor((available + 10) / 230));
    return std::min(std::max(0.0, available), tiles * 230 - 10);
}

double timelineScrollTarget(int songIndex, double viewportWidth, double maxOffset)
{
    // Song 5 in a viewport of 450 gives 1150 + 110 - 225 = 1035, or 4.5 tiles, which rounds to 5
    // and an offset of 1150.
    const double centred = songIndex * 230.0 + 110.0 - viewportWidth / 2;
    // An even number of tiles in view would centre on a gap between half tiles.
    const double target = std::round(centred / 230) * 230;
    return std::clamp(target, 0.0, std::max(0.0, maxOffset));
}

double centredScrollTarget(double itemTop, double itemHeight, double offset, double viewportHeight,
                           double minOffset, double maxOffset)
{
    // Adding the current offset turns the top, measured from the viewport, into a position in the
    // content.
    const double target = itemTop + itemHeight / 2 + offset - viewportHeight / 2;
    // The upper bound is raised to minOffset if it lies below it, because std::clamp is undefined
    // for crossed bounds.
    return std::clamp(target, minOffset, std::max(minOffset, maxOffset));
}

std::optional<int> selectedBrowserSlideIndex(const LyricsPresentationState &state)
{
    if (state.isDraftCustomSlideActive() || state.isDraftSelectionCleared() || !state.draftSlide())
        return std::nullopt;
    return std::clamp(state.draftSlideIndex(), 0, int(state.draftSlides().size()) - 1);
}

std::optional<int> selectedTimelineSongIndex(const LyricsPresentationState &state)
{
    // Sharing the browser's rule keeps both marks in step and ensures draftSlide() is present
    // before it is dereferenced.
    if (!selectedBrowserSlideIndex(state))
        return std::nullopt;
    return state.draftSlide()->songIndex();
}

int songSlideCount(const LyricsPresentationState &state, int songIndex)
{
    return int(
        std::count_if(state.draftSlides().cbegin(), state.draftSlides().cend(),
                      [songIndex](const auto &slide) { return slide.songIndex() == songIndex; }));
}

std::optional<int> firstSlideOfSong(const LyricsPresentationState &state, int songIndex)
{
    const auto &slides = state.draftSlides();
    for (int i = 0; i < slides.size(); ++i) {
        if (slides.at(i).songIndex() == songIndex)
            return i;
    }
    return std::nullopt;
}

} // namespace melodeck
