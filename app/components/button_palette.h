#pragma once

#include <QColor>

namespace melodeck {

// The colours of an AppButton from its accent pair and flags.
struct AppButtonColors
{
    QColor fillStart;
    QColor fillEnd;
    QColor text;
    QColor pressHighlight;
    QColor border; // transparent for none
    double borderWidth = 0;
    QColor shadow; // transparent for none
};

struct AppButtonLook
{
    QColor primary;
    QColor secondary;
    QColor color;     // the caller's fill, invalid for none
    QColor textColor; // invalid for none
    bool disabledLook = false;
    bool destructive = false;
    bool subtle = false;
};

AppButtonColors appButtonColors(const AppButtonLook &look);

// The press highlight over a fill whose first colour is `fill` and whose text is `contrast`.
QColor buttonPressHighlight(const QColor &fill, const QColor &contrast);

// AppIconButton: the fill, icon, overlay and border of one state.
struct AppIconButtonLook
{
    QColor secondary;
    bool plain = false;
    bool filled = false;
    bool active = false;
    bool pressed = false;
    bool hovered = false;
    bool focused = false;
    QColor backgroundColor; // invalid for the default
    QColor iconColor;
    QColor borderColor;
    QColor pressedColor;
};

struct AppIconButtonColors
{
    QColor fill;
    QColor icon;
    QColor overlay;
    QColor border;
};

AppIconButtonColors appIconButtonColors(const AppIconButtonLook &look);

// AppTextButton with foreground feedback: the label colour of a state.
QColor textButtonForeground(const QColor &foreground, const QColor &disabledForeground,
                            bool enabled, bool pressed, bool hovered, bool focused);

} // namespace melodeck
