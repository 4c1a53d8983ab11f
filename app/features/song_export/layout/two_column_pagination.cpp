/*
 * Places song blocks, known by their heights alone, into two-column pages, greedily and in the
 * order given. The first page may be shorter than the later ones, and twoColumnFirstCapacity works
 * out a height for it.
 */
#include "features/song_export/layout/two_column_pagination.h"

#include <algorithm>

namespace melodeck {

double twoColumnFirstCapacity(double pageCapacity, double headerEstimate, double room)
{
    // A capacity of 700 with a header of 120 gives 556; a room of 540 then lowers it to 540.
    double first = pageCapacity - headerEstimate - 24;
    first = std::min(first, room);
    first = std::min(first, pageCapacity);
    return std::max(first, 80.0);
}

QList<TwoColumnPage> paginateTwoColumnBlocks(const QList<double> &heights, double firstCapacity,
                                             double furtherCapacity)
{
    QList<TwoColumnPage> pages;
    TwoColumnPage page{firstCapacity, {}, {}, 0, 0};
    bool fillingLeft = true;
    double running = 0;
    for (qsizetype i = 0; i < heights.size(); ++i) {
        const double h = heights[i];
        // With columns of 100, heights 60, 50 and 70 go left, right (60 + 50 is too much) and onto
        // a new page.
        if (running > 0 && running + h > page.height) {
            if (fillingLeft) {
                fillingLeft = false;
            } else {
                pages.append(page);
                page = TwoColumnPage{furtherCapacity, {}, {}, 0, 0};
                fillingLeft = true;
            }
        }
        if (fillingLeft) {
            page.left.append(int(i));
            page.leftHeight += h;
            running = page.leftHeight;
        } else {
            page.right.append(int(i));
            page.rightHeight += h;
            running = page.rightHeight;
        }
    }
    // The last page is still open here; without heights there is none to add.
    if (!page.left.isEmpty() || !page.right.isEmpty())
        pages.append(page);
    return pages;
}

} // namespace melodeck
