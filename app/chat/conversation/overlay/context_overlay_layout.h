#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace melodeck {

// The actions of a message's context menu, in order from the start edge.
enum class ChatBubbleAction { retry, discard, reply, edit, copy, remove };
QList<ChatBubbleAction> chatBubbleActions(bool writable, bool failed, bool ownMessage);
// "retry", "discard", "reply", "edit", "copy", "delete".
QString chatBubbleActionName(ChatBubbleAction action);
// The reaction picker: writable conversations, never for a failed message.
bool showsReactionPicker(bool writable, bool failed);

struct ContextOverlayInput
{
    QSizeF area;
    QRectF bubble;
    bool ownMessage = false;
    bool pickerShown = true;
    bool paneExpanded = false;
    int actionCount = 4;
};

// Where the overlay puts the picker, the bubble's copy and the action menu.
struct ContextOverlayLayout
{
    double blockTop = 0;
    QPointF bubble;
    QRectF menu;
    QRectF picker;
};
ContextOverlayLayout contextOverlayLayout(const ContextOverlayInput &input);

inline constexpr double kReactionPickerHeight = 48;
inline constexpr double kActionMenuHeight = 68;

} // namespace melodeck
