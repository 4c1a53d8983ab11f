/*
 * Passes QML's arguments to contextOverlayLayout and flattens the result into a map of plain
 * numbers, keeping no state between calls.
 */
#include "chat/conversation/overlay/overlay_layout.h"

#include "chat/conversation/overlay/context_overlay_layout.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap OverlayLayout::place(double width, double height, const QRectF &bubble, bool ownMessage,
                                 bool pickerShown, bool paneExpanded, int actionCount) const
{
    // The braces fill ContextOverlayInput by position, so this order must follow its field order;
    // swapped bools would still compile.
    const ContextOverlayLayout layout = contextOverlayLayout(
        {{width, height}, bubble, ownMessage, pickerShown, paneExpanded, actionCount});
    return {{u"bubbleX"_s, layout.bubble.x()},     {u"bubbleY"_s, layout.bubble.y()},
            {u"menuX"_s, layout.menu.x()},         {u"menuY"_s, layout.menu.y()},
            {u"menuWidth"_s, layout.menu.width()}, {u"pickerX"_s, layout.picker.x()},
            {u"pickerY"_s, layout.picker.y()},     {u"pickerWidth"_s, layout.picker.width()}};
}

} // namespace melodeck
