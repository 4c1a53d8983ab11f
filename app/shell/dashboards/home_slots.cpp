/*
 * Decides which home sections are visible, purely from the counts. For one kind of content the
 * list and its guidance exclude each other: unknown or above zero shows the list, known zero the
 * guidance. The desktop pane also works out gaps, so its slots must be filled from top to bottom.
 */
#include "shell/dashboards/home_slots.h"

namespace melodeck {

namespace {

// Shown while the count is unknown or above zero: a list still loading takes its place.
bool showsList(bool unknown, bool has)
{
    return unknown || has;
}

// Shown once the count is known to be zero.
bool showsGuidance(bool unknown, bool has)
{
    return !unknown && !has;
}

} // namespace

DesktopLeftPane desktopLeftPane(const HomeCounts &c)
{
    DesktopLeftPane pane;
    pane.nextUp.visible = c.setsAvailable && showsList(c.setsUnknown, c.hasUpcoming);
    // With no upcoming sets and 5 songs this is {true, false}: the first visible slot gets no gap.
    pane.recentSongs = {showsList(c.songsUnknown, c.hasSongs), pane.nextUp.visible};
    pane.songbooks = {showsList(c.songbooksUnknown, c.hasSongbooks),
                      pane.nextUp.visible || pane.recentSongs.visible};
    pane.songsGuidance = {showsGuidance(c.songsUnknown, c.hasSongs),
                          pane.nextUp.visible || pane.songbooks.visible};
    // The gap is unconditional because either the recent songs or their guidance is always visible
    // above.
    pane.songbooksGuidance = {showsGuidance(c.songbooksUnknown, c.hasSongbooks), true};
    pane.setGuidance = {c.setsAvailable && showsGuidance(c.setsUnknown, c.hasUpcoming), true};
    return pane;
}

MobileSections mobileSections(const HomeCounts &c)
{
    MobileSections sections;
    sections.upcomingSets = c.setsAvailable && showsList(c.setsUnknown, c.hasUpcoming);
    sections.recentSongs = showsList(c.songsUnknown, c.hasSongs);
    sections.quickActions = mobileQuickActionsReady(c);
    sections.songbooks = showsList(c.songbooksUnknown, c.hasSongbooks);
    sections.songsPrompt = showsGuidance(c.songsUnknown, c.hasSongs);
    sections.songbooksPrompt = showsGuidance(c.songbooksUnknown, c.hasSongbooks);
    // Without the area its count is not unknown and not above zero, which alone would read as an
    // empty list.
    sections.setsEmpty = c.setsAvailable && showsGuidance(c.setsUnknown, c.hasUpcoming);
    return sections;
}

} // namespace melodeck
