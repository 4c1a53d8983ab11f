/*
 * Works out where the directory's page header, pinned bar and floating controls paint for one
 * scroll offset. DirectoryTopSegments::layout goes down the viewport with two running values, the
 * room taken so far and the lowest painted edge. Their difference is the overlap given to the
 * floating controls, which are moved below it and then laid out by FloatingHeaderSegment. That
 * header keeps the last offset and its slide between calls, so one object must serve one list and
 * see its offsets in order.
 */
#include "features/admin/presentation/directory_floating_controls.h"

#include <algorithm>

namespace melodeck {

double directoryFloatingControlsShift(const ScrollSegmentConstraints &constraints)
{
    // std::clamp needs its upper bound at or above the lower one, hence the inner max. An overlap
    // of 48 with 30 left gives 30; a negative overlap gives 0.
    return std::clamp(constraints.overlap, 0.0, std::max(0.0, constraints.remainingPaintExtent));
}

ScrollSegmentGeometry layoutDirectoryFloatingControls(const ScrollSegmentConstraints &constraints,
                                                      const ScrollSegmentLayout &child)
{
    const double shift = directoryFloatingControlsShift(constraints);
    ScrollSegmentConstraints inner = constraints;
    inner.overlap -= shift;
    inner.remainingPaintExtent -= shift;
    ScrollSegmentGeometry geometry = child(inner);
    geometry.paintOrigin += shift;
    return geometry;
}

ScrollSegmentGeometry FloatingHeaderSegment::layout(const ScrollSegmentConstraints &constraints,
                                                    double extent, ScrollDirection direction)
{
    const double offset = constraints.scrollOffset;
    // The else branch serves the first layout and a fully hidden header that goes on scrolling
    // away; there the slide simply equals the offset.
    if (m_lastScrollOffset && (offset < *m_lastScrollOffset || m_slidOut < extent)) {
        double delta = *m_lastScrollOffset - offset;
        // Scrolling back: a header slid far away comes back from its edge at once. Otherwise
        // it may only slide further out.
        if (direction == ScrollDirection::TowardStart)
            m_slidOut = std::min(m_slidOut, extent);
        else
            delta = std::min(delta, 0.0);
        // With extent 60, going from offset 500 to 480 towards the start cuts the slide from 500
        // to 60, then to 40, so 20 show. The offset as upper bound brings the header fully back at
        // the top.
        m_slidOut = std::clamp(m_slidOut - delta, 0.0, offset);
    } else {
        m_slidOut = offset;
    }
    m_lastScrollOffset = offset;
    const double remaining = std::max(0.0, constraints.remainingPaintExtent);
    ScrollSegmentGeometry geometry;
    geometry.scrollExtent = extent;
    geometry.paintOrigin = std::min(constraints.overlap, 0.0);
    geometry.paintExtent = std::clamp(extent - m_slidOut, 0.0, remaining);
    // Room is measured by the offset, not the slide, so a header revealed mid-list paints over the
    // rows without pushing them down.
    geometry.layoutExtent = std::clamp(extent - offset, 0.0, remaining);
    geometry.childOffset = std::min(0.0, -m_slidOut);
    return geometry;
}

DirectoryTopPlacement DirectoryTopSegments::layout(double scrollOffset, ScrollDirection direction,
                                                   double leading, double pinned, double header,
                                                   double viewport)
{
    const double pull = std::max(0.0, -scrollOffset);
    const double offset = std::max(0.0, scrollOffset);
    double layoutOffset = pull;
    double paintedTo = layoutOffset;

    // The page header: a plain block that scrolls away.
    const double leadingShown =
        std::clamp(leading - offset, 0.0, std::max(0.0, viewport - layoutOffset));
    paintedTo = std::max(paintedTo, layoutOffset + leadingShown);
    layoutOffset += leadingShown;

    // The pinned bar: painted over whatever scrolls under it, giving up its room as it goes.
    DirectoryTopPlacement placement;
    const double pinnedScrolled = std::max(0.0, offset - leading);
    const double pinnedOverlap = paintedTo - layoutOffset;
    const double pinnedRoom = std::max(0.0, std::max(0.0, viewport - layoutOffset) - pinnedOverlap);
    placement.pinnedY = layoutOffset + pinnedOverlap;
    paintedTo = std::max(paintedTo, placement.pinnedY + std::min(pinned, pinnedRoom));
    // With leading 100, pinned 48 and offset 120, the bar paints to 48 but takes 28 of room; the
    // overlap of 20 puts the controls at 48.
    layoutOffset += std::clamp(pinned - pinnedScrolled, 0.0, pinnedRoom);

    // The floating controls below it.
    const ScrollSegmentConstraints constraints{std::max(0.0, offset - leading - pinned),
                                               paintedTo - layoutOffset,
                                               std::max(0.0, viewport - layoutOffset)};
    const ScrollSegmentLayout child = [this, header,
                                       direction](const ScrollSegmentConstraints &inner) {
        return m_header.layout(inner, header, direction);
    };
    const ScrollSegmentGeometry geometry = layoutDirectoryFloatingControls(constraints, child);
    placement.headerY = layoutOffset + geometry.paintOrigin + geometry.childOffset;
    return placement;
}

} // namespace melodeck
