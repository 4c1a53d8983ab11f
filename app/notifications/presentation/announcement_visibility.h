#pragma once

#include <QList>
#include <QRectF>

namespace melodeck {

// One enclosing item of an announcement card, innermost first, as the seen check meets it.
struct VisibilityAncestor
{
    enum class Kind {
        // A stack whose shown child is another branch, or a part kept alive but hidden.
        hidden,
        // Opacity 0, still or animated.
        transparent,
        // A scrolling viewport or a clip: the card shows only inside its rectangle.
        clip
    };
    Kind kind = Kind::clip;
    // In window coordinates; for clips only.
    QRectF rect;
};

// Seen once at least 90 % of its width and 60 % of its height, or of the height of a clip
// smaller than the card, are inside every enclosing clip and nothing on the way hides it.
bool announcementCardVisible(const QRectF &card, const QList<VisibilityAncestor> &ancestors);

} // namespace melodeck
