/*
 * Decides whether a card counts as seen by narrowing its rectangle through each clip around it;
 * one hidden or transparent ancestor ends the check at once.
 */
#include "notifications/presentation/announcement_visibility.h"

#include <algorithm>

namespace melodeck {

bool announcementCardVisible(const QRectF &card, const QList<VisibilityAncestor> &ancestors)
{
    if (card.width() <= 0 || card.height() <= 0)
        return false;
    QRectF visible = card;
    double height = card.height();
    for (const VisibilityAncestor &ancestor : ancestors) {
        switch (ancestor.kind) {
        case VisibilityAncestor::Kind::hidden:
        case VisibilityAncestor::Kind::transparent:
            return false;
        case VisibilityAncestor::Kind::clip:
            visible = visible.intersected(ancestor.rect);
            // A card 300 high in a clip 100 high needs 60 visible, not 180. Width has no such
            // relief.
            height = std::min(height, ancestor.rect.height());
            break;
        }
    }
    return !visible.isEmpty() && visible.width() >= 0.9 * card.width() &&
           visible.height() >= 0.6 * height;
}

} // namespace melodeck
