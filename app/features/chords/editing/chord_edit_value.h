#pragma once

#include <QString>

namespace melodeck {

// The text of the song editor's field with its selection and the range an input
// method is composing (-1 when none). A collapsed selection is the caret.
struct ChordEditValue
{
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;
    int composingStart = -1;
    int composingEnd = -1;

    static ChordEditValue caret(QString text, int position)
    {
        return {std::move(text), position, position};
    }
    bool isCollapsed() const { return selectionStart == selectionEnd; }
    bool isComposing() const
    {
        return composingStart >= 0 && composingEnd >= 0 && composingStart != composingEnd;
    }

    bool operator==(const ChordEditValue &other) const = default;
};

} // namespace melodeck
