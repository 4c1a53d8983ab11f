/*
 * Sorts Qt key codes into steps forward and steps back, with no key in both lists.
 */
#pragma once

#include <Qt>

namespace melodeck {

// Keys that step a presentation, by logical key so any keyboard layout works.
inline bool isPresentationNextKey(int key, bool includeActivationKeys = true)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_MediaNext:
    case Qt::Key_Forward:
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the flag false, Space, Return and Enter do not step, while Right still does.
        return includeActivationKeys;
    default:
        return false;
    }
}

inline bool isPresentationPreviousKey(int key, bool includeEditingKeys = true)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_MediaPrevious:
    case Qt::Key_Back:
        return true;
    case Qt::Key_Backspace:
        // Only Backspace depends on the flag; Left steps back either way.
        return includeEditingKeys;
    default:
        return false;
    }
}

} // namespace melodeck
