#pragma once

namespace melodeck {

// Text scale of a layout: the scaler's size for a 14-pixel font over 14, never below 1.
double adminTextScale(double scaledFourteen);

// The summary grid: 4 columns from minItemWidth·s·4 + 75, 2 from 240·s + 25, else 1 (an
// infinite minimum never gives four).
int adminSummaryGridColumns(double width, double minItemWidth, double textScale);
// The responsive column grid: floor((width + spacing) / (minColumn·s + spacing)) in 1..max.
int adminSectionColumns(double width, double minColumnWidth, int maxColumns, double spacing,
                        double textScale);
// The attention figures: 4 columns from 4u + 48, 2 from 2u + 16, else 1, with u = 220·s.
int adminAttentionColumns(double width, double textScale);
// The share tiles of a distribution: floor((W + 16) / (72·s + 16)) in 1..tiles.
int adminTileColumns(double width, int tiles, double textScale);
// The rows of a distribution: floor((W + 28) / (260·s + 28)) in 1..max.
int adminRowColumns(double width, int maxColumns, double textScale);
// The width each of `columns` cells gets with `spacing` between them.
double adminCellWidth(double width, int columns, double spacing);

// The growth panel's header, laid out for the available width: the picker, the range switch
// and the total, which stays on their line when its minimum width fits in what is left.
struct AdminGrowthHeader
{
    double pickerWidth = 0;
    double switchWidth = 0;
    double switchHeight = 0;
    double totalWidth = 0;
    bool totalInline = false;
};
AdminGrowthHeader adminGrowthHeader(double width, bool phone, double widestMetricLabel,
                                    double widestRangeLabel, double tallestRangeLabel,
                                    double totalMinimumWidth);

} // namespace melodeck
