#pragma once

#include "shell/dashboards/home_summary.h"

namespace melodeck {

// One progressive slot of a home: shown or folded away, with a leading gap when asked.
struct HomeSlot
{
    bool visible = false;
    bool leadingGap = false;
    bool operator==(const HomeSlot &) const = default;
};

// The desktop home's left pane, top to bottom (the organisations module always follows).
struct DesktopLeftPane
{
    HomeSlot nextUp;
    HomeSlot recentSongs;
    HomeSlot songbooks;
    HomeSlot songsGuidance;
    HomeSlot songbooksGuidance;
    HomeSlot setGuidance;
};
DesktopLeftPane desktopLeftPane(const HomeCounts &counts);

// The mobile dashboard's progressive sections.
struct MobileSections
{
    bool upcomingSets = false;
    bool recentSongs = false;
    bool quickActions = false;
    bool songbooks = false;
    bool songsPrompt = false;
    bool songbooksPrompt = false;
    bool setsEmpty = false;
};
MobileSections mobileSections(const HomeCounts &counts);

} // namespace melodeck
