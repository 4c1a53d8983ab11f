/*
 * Feeds scroll and size inputs from QML into a segment layout and publishes the resulting
 * positions. All setters share `set`, which lays out again on a real change and signals the
 * placement only when a position moved.
 */
#include "directory_floating_controls_state.h"

namespace melodeck {

DirectoryFloatingControls::DirectoryFloatingControls(QObject *parent) : QObject(parent) {}

// The direction is worked out before `set` overwrites the old offset: 120 to 90 is toward the
// start. The other setters pass no direction and count as idle.
void DirectoryFloatingControls::setContentY(double value)
{
    set(m_contentY, value,
        value < m_contentY ? ScrollDirection::TowardStart : ScrollDirection::TowardEnd);
}
void DirectoryFloatingControls::setOriginY(double value)
{
    set(m_originY, value);
}
void DirectoryFloatingControls::setLeadingExtent(double value)
{
    set(m_leading, value);
}
void DirectoryFloatingControls::setPinnedExtent(double value)
{
    set(m_pinned, value);
}
void DirectoryFloatingControls::setHeaderExtent(double value)
{
    set(m_header, value);
}
void DirectoryFloatingControls::setViewportExtent(double value)
{
    set(m_viewport, value);
}

void DirectoryFloatingControls::set(double &field, double value, ScrollDirection direction)
{
    if (field == value)
        return;
    // `field` refers to one of the members read below, so it must be stored before the layout
    // runs.
    field = value;
    Q_EMIT inputsChanged();
    const DirectoryTopPlacement placement = m_segments.layout(
        m_contentY - m_originY, direction, m_leading, m_pinned, m_header, m_viewport);
    if (placement.pinnedY == m_placement.pinnedY && placement.headerY == m_placement.headerY)
        return;
    m_placement = placement;
    Q_EMIT placementChanged();
}

} // namespace melodeck
