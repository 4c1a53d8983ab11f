#pragma once

#include <functional>
#include <optional>

namespace melodeck {

// What a segment of a vertical scroll view is given: how far its start is scrolled past the
// top, how far the segments before it paint over its start, and how much of the viewport is
// left from its start down.
struct ScrollSegmentConstraints
{
    double scrollOffset = 0;
    double overlap = 0;
    double remainingPaintExtent = 0;

    bool operator==(const ScrollSegmentConstraints &) const = default;
};

// What a segment reports: its length in the scroll range, where it starts painting relative
// to its layout place, how much it paints and how much room it takes from the segments after
// it; `childOffset` is where its content sits from the paint origin (negative once it has
// slid partly out).
struct ScrollSegmentGeometry
{
    double scrollExtent = 0;
    double paintOrigin = 0;
    double paintExtent = 0;
    double layoutExtent = 0;
    double childOffset = 0;

    bool operator==(const ScrollSegmentGeometry &) const = default;
};

using ScrollSegmentLayout = std::function<ScrollSegmentGeometry(const ScrollSegmentConstraints &)>;

// The directory's floating controls stay below segments pinned above them (the dashboard's
// tabs on phones): shift = the overlap clamped to 0 … the remaining paint extent; the child
// is laid out with the overlap and the remaining paint extent reduced by the shift, and its
// geometry is reported with the paint origin moved down by the shift.
double directoryFloatingControlsShift(const ScrollSegmentConstraints &constraints);
ScrollSegmentGeometry layoutDirectoryFloatingControls(const ScrollSegmentConstraints &constraints,
                                                      const ScrollSegmentLayout &child);

// Which way the list's content is moving: a list that re-estimates where its start lies
// changes its scroll offset without moving, and only a scroll towards the start reveals.
enum class ScrollDirection { Idle, TowardStart, TowardEnd };

// A header that scrolls away with the list and slides back in as soon as the list scrolls
// back towards its start, whatever the distance to the top.
class FloatingHeaderSegment
{
public:
    ScrollSegmentGeometry layout(const ScrollSegmentConstraints &constraints, double extent,
                                 ScrollDirection direction);

private:
    std::optional<double> m_lastScrollOffset;
    double m_slidOut = 0; // how far the header has slid out past its top edge
};

// Where the directory's top segments paint, from the top of its viewport: the page header
// that scrolls away (`leading`), the bar pinned once it reaches the top (`pinned`), then the
// floating controls (`header`).
struct DirectoryTopPlacement
{
    double pinnedY = 0;
    double headerY = 0;
};

class DirectoryTopSegments
{
public:
    // A negative offset (the list pulled down past its top) moves everything down with it.
    DirectoryTopPlacement layout(double scrollOffset, ScrollDirection direction, double leading,
                                 double pinned, double header, double viewport);

private:
    FloatingHeaderSegment m_header;
};

} // namespace melodeck
