#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace melodeck::SelectionPopupLayout {

enum class Alignment { Start, Center, End };

// Where a selection menu goes: its rectangle as insets from the overlay's edges, and its
// height.
struct Layout
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double height = 0;
    bool below = true;
    bool operator==(const Layout &) const = default;
};

// Placed under the anchor when the wanted height fits there or there is at least as much
// room below as above, else over it; never taller than the chosen side's room.
Layout forAnchor(Alignment alignment, const QRectF &anchor, const QSizeF &overlay, double wanted,
                 double width);

// What the height rule needs of one section.
struct Section
{
    bool titled = false;
    int options = 0;
    bool joinPrevious = false;
};

// Section indexes grouped into columns: a section with `joinPrevious` joins the last group.
QList<QList<int>> sectionGroups(const QList<Section> &sections);
double sectionHeight(const Section &section);
// The menu's natural height: the sections stacked (or in rows of `columns` groups when
// horizontal), 26 px of padding and 62 px for the footer.
double naturalHeight(const QList<Section> &sections, bool horizontal, int columns, bool footer);

} // namespace melodeck::SelectionPopupLayout
