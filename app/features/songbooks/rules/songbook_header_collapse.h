#pragma once

namespace melodeck {

// How far the songbook screen's header has collapsed, and what that shows.
struct SongbookHeaderCollapse
{
    static constexpr double kExpandedHeight = 320;
    static constexpr double kToolbarHeight = 56;

    // 0 fully expanded, 1 collapsed.
    double t = 0;
    double heroOpacity = 1;
    double barOpacity = 0;
    // How far the cover moves up, and the title block.
    double coverShift = 0;
    double heroShift = 0;

    friend bool operator==(const SongbookHeaderCollapse &,
                           const SongbookHeaderCollapse &) = default;
};

// From the header's current height, the status bar's height included.
SongbookHeaderCollapse songbookHeaderCollapse(double currentHeight, double topInset);

} // namespace melodeck
