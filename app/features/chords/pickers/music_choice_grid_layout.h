#pragma once

#include <QList>
#include <QPointF>

namespace melodeck {

// Rows of square choice buttons (44 to 48 wide) for a width: one row when n buttons of
// 44 fit with gaps of 2, else as many rows as the 50-wide cells need; rows are 8 apart
// and centred.
struct MusicChoiceGridLayout
{
    int rows = 0;
    int columns = 0;
    double buttonSize = 0;
    double gap = 6;
    double height = 0;
    QList<QPointF> positions; // top-left of each button, in list order

    static constexpr double rowSpacing = 8;
    static MusicChoiceGridLayout compute(double width, int count);
};

} // namespace melodeck
