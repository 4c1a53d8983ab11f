#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace melodeck {

struct BoxShadow
{
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    double spread = 0;
};

// The two drop shadows of floating panels and popup menus.
const QList<BoxShadow> &floatingPanelShadows();

// The clip that keeps a panel's shadow above and beside it but cuts it at the panel's
// bottom edge: the panel grown to hold every shadow (3 × blur + spread around its
// offset), with the bottom at the panel's height.
QRectF bottomShadowClip(const QSizeF &panel);

} // namespace melodeck
