/*
 * Chooses what a message's context overlay offers and computes where its parts go. The action list
 * depends on three flags, and its length feeds the menu width through actionCount. The layout
 * first fixes the top of the block, then hangs picker, bubble and menu from it, so moving the top
 * moves all three.
 */
#include "chat/conversation/overlay/context_overlay_layout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

double clampTo(double value, double low, double high)
{
    // The low bound is applied last and wins when high is below low, as in an area too narrow for
    // the bubble; std::clamp has undefined behaviour there.
    return std::max(low, std::min(value, high));
}

} // namespace

QList<ChatBubbleAction> chatBubbleActions(bool writable, bool failed, bool ownMessage)
{
    // Tested before failed, so a failed message in a read-only conversation offers just copy.
    if (!writable)
        return {ChatBubbleAction::copy};
    if (failed)
        return {ChatBubbleAction::retry, ChatBubbleAction::discard};
    if (ownMessage)
        return {ChatBubbleAction::reply, ChatBubbleAction::edit, ChatBubbleAction::copy,
                ChatBubbleAction::remove};
    return {ChatBubbleAction::reply, ChatBubbleAction::copy};
}

QString chatBubbleActionName(ChatBubbleAction action)
{
    switch (action) {
    case ChatBubbleAction::retry:
        return u"retry"_s;
    case ChatBubbleAction::discard:
        return u"discard"_s;
    case ChatBubbleAction::reply:
        return u"reply"_s;
    case ChatBubbleAction::edit:
        return u"edit"_s;
    case ChatBubbleAction::copy:
        return u"copy"_s;
    case ChatBubbleAction::remove:
        return u"delete"_s;
    }
    return u"copy"_s;
}

bool showsReactionPicker(bool writable, bool failed)
{
    return writable && !failed;
}

ContextOverlayLayout contextOverlayLayout(const ContextOverlayInput &input)
{
    const double W = input.area.width();
    const double H = input.area.height();
    const double x0 = input.bubble.left();
    const double y0 = input.bubble.top();
    const double w = input.bubble.width();
    const double h = input.bubble.height();
    const double a = input.pickerShown ? kReactionPickerHeight : 0;
    const double b = input.pickerShown ? 8 : 0;

    // The block moves up until the menu fits with 16 to spare: H 800, h 40, y0 700 and the picker
    // shown give min(644, 612) = 612, so the bubble lands at 668 and the menu at 716.
    double top =
        clampTo(y0 - a - b, 24, std::max(24.0, H - (a + b + h + 8 + kActionMenuHeight) - 16));
    if (input.paneExpanded)
        top = clampTo(top, 24, std::max(24.0, H - 312 - 16));

    ContextOverlayLayout layout;
    layout.blockTop = top;
    layout.bubble = {clampTo(x0, 16, W - w - 16), top + a + b};

    const int n = std::max(1, input.actionCount);
    // Four actions give 176 + 28 + 30 = 234; five would give 288 and be capped at 270.
    const double menuWidth = std::min({44.0 * n + 28 + 10.0 * (n - 1), 270.0, W - 32});
    const double menuLeft =
        clampTo(input.ownMessage ? input.bubble.right() - menuWidth : x0, 16, W - menuWidth - 16);
    // For a bubble too tall to fit, this clamp keeps the menu inside the area and lets it cover
    // the bubble's lower part.
    const double menuTop =
        clampTo(top + a + b + h + 8, 24, std::max(24.0, H - kActionMenuHeight - 16));
    layout.menu = {menuLeft, menuTop, menuWidth, kActionMenuHeight};

    const double pickerWidth = std::min(W - 32, 360.0);
    const double pickerLeft = clampTo(input.ownMessage ? input.bubble.right() - pickerWidth : x0,
                                      16, W - pickerWidth - 16);
    layout.picker = {pickerLeft, top, pickerWidth, kReactionPickerHeight};
    return layout;
}

} // namespace melodeck
