/*
 * Works out where a selection menu sits and how tall its content would like to be. naturalHeight()
 * adds up the section heights, by column groups from sectionGroups() when horizontal. forAnchor()
 * takes a wanted height, picks a side of the anchor and cuts the height to the room there. The
 * functions keep no state and depend only on their arguments.
 */
#include "components/selection_popup_layout.h"

#include <algorithm>

namespace melodeck::SelectionPopupLayout {

namespace {
constexpr double kMargin = 8;
constexpr double kSectionGap = 14;
} // namespace

Layout forAnchor(Alignment alignment, const QRectF &anchor, const QSizeF &overlay, double wanted,
                 double width)
{
    const double w = overlay.width();
    const double h = overlay.height();
    // Alignment::End is the default case: the right edges of menu and anchor line up.
    double left = anchor.right() - width;
    if (alignment == Alignment::Start)
        left = anchor.left();
    else if (alignment == Alignment::Center)
        left = anchor.center().x() - width / 2;
    // Keeps 8 px to both overlay edges. For a menu too wide for that, the upper bound falls back
    // to kMargin, so the left margin holds and the right inset shrinks, even below 0.
    left = std::clamp(left, kMargin, std::max(kMargin, w - width - kMargin));

    // The 16 is the gap to the anchor plus the margin at the overlay's edge, 8 px each: an overlay
    // 600 high with the anchor's bottom at 500 leaves 84.
    const double roomBelow = std::clamp(h - anchor.bottom() - 16, 0.0, std::max(0.0, h));
    const double roomAbove = std::clamp(anchor.top() - 16, 0.0, std::max(0.0, h));
    const bool below = wanted <= roomBelow || roomBelow >= roomAbove;
    double available = below ? roomBelow : roomAbove;
    if (available <= 0)
        available = std::clamp(h - 16, 0.0, std::max(0.0, h));
    const double height = std::clamp(wanted, 0.0, available);
    const double top =
        below ? anchor.bottom() + kMargin
              : std::clamp(anchor.top() - kMargin - height, kMargin, std::max(kMargin, h));
    return {left, top, w - left - width, h - top - height, height, below};
}

QList<QList<int>> sectionGroups(const QList<Section> &sections)
{
    QList<QList<int>> groups;
    for (int i = 0; i < sections.size(); ++i) {
        // A first section opens a group even with joinPrevious set, since there is none to join.
        if (sections[i].joinPrevious && !groups.isEmpty())
            groups.last().append(i);
        else
            groups.append(QList<int>{i});
    }
    return groups;
}

double sectionHeight(const Section &section)
{
    // Rows of 40 px with 8 px between them: a titled section with 3 options gives 28 + 120 + 16 =
    // 164.
    return (section.titled ? 28 : 0) + 40.0 * section.options +
           8.0 * std::max(section.options - 1, 0);
}

double naturalHeight(const QList<Section> &sections, bool horizontal, int columns, bool footer)
{
    const auto stacked = [&](const QList<int> &indexes) {
        double height = 0;
        for (int i : indexes)
            height += sectionHeight(sections[i]);
        return height + kSectionGap * std::max<qsizetype>(indexes.size() - 1, 0);
    };
    double content = 0;
    if (!horizontal) {
        QList<int> all;
        for (int i = 0; i < sections.size(); ++i)
            all.append(i);
        content = stacked(all);
    } else {
        const QList<QList<int>> groups = sectionGroups(sections);
        // At least 1, or the loop below would never advance for 0 columns.
        const int perRow = std::max(1, columns);
        int rows = 0;
        // Each pass is one row, as high as its tallest group. Five groups in two columns make
        // three rows, so two gaps of 14 are added afterwards.
        for (qsizetype start = 0; start < groups.size(); start += perRow, ++rows) {
            double tallest = 0;
            for (qsizetype g = start; g < std::min<qsizetype>(start + perRow, groups.size()); ++g)
                tallest = std::max(tallest, stacked(groups[g]));
            content += tallest;
        }
        content += kSectionGap * std::max(rows - 1, 0);
    }
    return content + 26 + (footer ? 62 : 0);
}

} // namespace melodeck::SelectionPopupLayout
