/*
 * Maps a key press to a viewer command, ruling out modifiers before looking at the key and keeping
 * no state between presses.
 */
#include "features/viewer/preview_key_command.h"

namespace melodeck {

PreviewKeyCommand previewKeyCommand(int key, Qt::KeyboardModifiers modifiers, const QString &text,
                                    bool performanceHost)
{
    if (modifiers & Qt::AltModifier)
        return PreviewKeyCommand::none;
    const bool control = modifiers & Qt::ControlModifier;
    if (performanceHost && !control && !(modifiers & Qt::ShiftModifier)) {
        if (key == Qt::Key_Left)
            return PreviewKeyCommand::previousSong;
        if (key == Qt::Key_Right)
            return PreviewKeyCommand::nextSong;
    }
    if (!control)
        return PreviewKeyCommand::none;
    // Key_Equal counts because plus shares that key on many layouts, so Control enlarges without
    // Shift. The text is compared too, for a plus that arrives under another key code.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal || text == QLatin1String("+"))
        return PreviewKeyCommand::largerText;
    if (key == Qt::Key_Minus || text == QLatin1String("-"))
        return PreviewKeyCommand::smallerText;
    return PreviewKeyCommand::none;
}

} // namespace melodeck
