/*
 * Holds the shared shadow list and derives a clip rectangle from it, so a changed shadow changes
 * the clip too.
 */
#include "components/floating_panel_shadow.h"

namespace melodeck {

const QList<BoxShadow> &floatingPanelShadows()
{
    static const QList<BoxShadow> shadows{
        {QColor::fromRgba(0x66000000), QPointF(0, 4), 12, 0},
        {QColor::fromRgba(0x80000000), QPointF(0, 14), 32, 0},
    };
    return shadows;
}

QRectF bottomShadowClip(const QSizeF &panel)
{
    const QRectF bounds(QPointF(0, 0), panel);
    QRectF clip = bounds;
    for (const BoxShadow &shadow : floatingPanelShadows()) {
        // The second shadow grows by 3 × 32 + 0 = 96; with its offset of 14 the clip reaches 96 to
        // each side and 82 above the panel.
        const double grow = 3 * shadow.blurRadius + shadow.spread;
        clip = clip.united(bounds.translated(shadow.offset).adjusted(-grow, -grow, grow, grow));
    }
    clip.setBottom(panel.height());
    return clip;
}

} // namespace melodeck
