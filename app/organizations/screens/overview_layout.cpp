/*
 * Measures the action labels, takes the widest need as the card width and derives from it whether
 * one or two cards fit a row.
 */
#include "organizations/screens/overview_layout.h"

#include "theme/app_text_styles.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace melodeck {

double OverviewLayout::widthForLabel(const QString &label, double textScale)
{
    QFont font = AppTextStyles::labelMedium().withSize(13).font();
    // Qt needs a pixel size above 0, so a tiny scale is held at 1.
    font.setPixelSize(qMax(1, qRound(13 * textScale)));
    return QFontMetricsF(font).horizontalAdvance(label) + 36;
}

int OverviewLayout::columnsForWidths(double availableWidth, double textScale,
                                     const QList<double> &labelWidths)
{
    double card = 160 * textScale;
    for (double width : labelWidths)
        card = std::max(card, width + 30);
    // The 12 is the gap: n cards need n × card + (n - 1) × 12. With cards of 160, a width of 332
    // gives 344 / 172 = 2 and 331 gives 1.
    const int columns = int(std::floor((availableWidth + 12) / (card + 12)));
    return std::clamp(columns, 1, 2);
}

int OverviewLayout::columns(double availableWidth, double textScale,
                            const QStringList &actionLabels)
{
    QList<double> widths;
    for (const QString &label : actionLabels)
        widths.append(widthForLabel(label, textScale));
    return columnsForWidths(availableWidth, textScale, widths);
}

} // namespace melodeck
