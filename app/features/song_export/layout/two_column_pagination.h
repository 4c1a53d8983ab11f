#pragma once

#include <QList>

namespace melodeck {

// One page's share of a two-column song body: the blocks (by index) of each column.
struct TwoColumnPage
{
    double height = 0;
    QList<int> left;
    QList<int> right;
    double leftHeight = 0;
    double rightHeight = 0;
};

// Fills the left column, then the right, then a new page; a block is never split and one
// taller than a column still goes into an empty column.
// The first page's column height: what is left of the page under the header, never more than
// the room where the body starts nor a whole page, and never below 80.
double twoColumnFirstCapacity(double pageCapacity, double headerEstimate, double room);

QList<TwoColumnPage> paginateTwoColumnBlocks(const QList<double> &heights, double firstCapacity,
                                             double furtherCapacity);

} // namespace melodeck
