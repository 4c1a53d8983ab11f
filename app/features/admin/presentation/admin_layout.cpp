/*
 * Derives column counts and widths from the available width and the text scale. The functions keep
 * no state, so the same measurements give the same layout.
 */
#include "features/admin/presentation/admin_layout.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

int clampedColumns(double fit, int maxColumns)
{
    // std::clamp needs an upper bound no lower than 1, so a maximum of 0, as with no tiles, still
    // gives one column.
    return std::clamp(int(std::floor(fit)), 1, std::max(1, maxColumns));
}

} // namespace

double adminTextScale(double scaledFourteen)
{
    return std::max(1.0, scaledFourteen / 14.0);
}

int adminSummaryGridColumns(double width, double minItemWidth, double textScale)
{
    if (std::isfinite(minItemWidth) && width >= minItemWidth * textScale * 4 + 75)
        return 4;
    if (width >= 240 * textScale + 25)
        return 2;
    return 1;
}

int adminSectionColumns(double width, double minColumnWidth, int maxColumns, double spacing,
                        double textScale)
{
    // n columns have only n - 1 gaps, so one spacing is added to the width: 640 with columns of
    // 200 and gaps of 20 gives 660 / 220 = 3.
    return clampedColumns((width + spacing) / (minColumnWidth * textScale + spacing), maxColumns);
}

int adminAttentionColumns(double width, double textScale)
{
    const double unit = 220 * textScale;
    if (width >= 4 * unit + 48)
        return 4;
    if (width >= 2 * unit + 16)
        return 2;
    return 1;
}

int adminTileColumns(double width, int tiles, double textScale)
{
    return clampedColumns((width + 16) / (textScale * 72 + 16), tiles);
}

int adminRowColumns(double width, int maxColumns, double textScale)
{
    return clampedColumns((width + 28) / (textScale * 260 + 28), maxColumns);
}

double adminCellWidth(double width, int columns, double spacing)
{
    const int count = std::max(1, columns);
    return std::max(0.0, (width - (count - 1) * spacing) / count);
}

AdminGrowthHeader adminGrowthHeader(double width, bool phone, double widestMetricLabel,
                                    double widestRangeLabel, double tallestRangeLabel,
                                    double totalMinimumWidth)
{
    AdminGrowthHeader header;
    const double picker = widestMetricLabel + (phone ? 52.4 : 79);
    // Three segments share the switch: a widest label of 50 needs 70 * 3 + 8 = 218, which a phone
    // keeps and a wider layout raises to 220.
    const double rangeSwitch = std::max(phone ? 180.0 : 220.0, (widestRangeLabel + 20) * 3 + 8);
    header.pickerWidth = std::min(picker, width);
    header.switchWidth = std::min(rangeSwitch, width);
    header.switchHeight = std::max(42.0, tallestRangeLabel + 20);
    // What is left can be negative on a narrow panel; a total that doesn't fit then takes the full
    // width instead.
    const double rest = width - header.pickerWidth - header.switchWidth - 24;
    header.totalInline = totalMinimumWidth <= rest;
    header.totalWidth = header.totalInline ? rest : width;
    return header;
}

} // namespace melodeck
