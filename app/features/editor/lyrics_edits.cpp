/*
 * Computes the field's new text and caret for the editor's insertions, without touching the value
 * passed in. The two bracket edits locate the bracket around the selection's end and return
 * nothing when it isn't there; the plain insertion has no such condition and returns a value in
 * each case.
 */
#include "features/editor/lyrics_edits.h"

#include "features/editor/bracket_scan.h"

#include <algorithm>

namespace melodeck {

std::optional<ChordEditValue> writeChordSuggestion(const ChordEditValue &value,
                                                   const CatalogChordSuggestion &suggestion)
{
    const int cursor = value.selectionEnd;
    if (cursor < 0)
        return std::nullopt;
    const int open = findOpenBracketBeforeCursor(value.text, cursor);
    if (open < 0)
        return std::nullopt;
    const int contentStart = open + 1;
    const int close = findCloseBracketAfterCursor(value.text, cursor);
    const int clamped = std::min<int>(cursor, int(value.text.size()));
    const QString written =
        suggestion.value + (suggestion.closesToken ? QStringLiteral("]") : QString());
    // Without a "]" the text after the cursor stays. With one, a closing suggestion replaces it,
    // as the written text brings its own. Example: "[A]" with the cursor at 2 and the suggestion
    // Am becomes "[Am]" either way, the caret at 4 when closing and at 3 otherwise.
    int replacedEnd = clamped;
    if (close >= 0)
        replacedEnd = suggestion.closesToken ? close + 1 : close;
    QString text = value.text;
    text.replace(contentStart, replacedEnd - contentStart, written);
    return ChordEditValue::caret(text, contentStart + int(written.size()));
}

std::optional<ChordEditValue> writeSectionTag(const ChordEditValue &value, const QString &name)
{
    const int cursor = value.selectionEnd;
    if (cursor < 0)
        return std::nullopt;
    const int open = findOpenBracketBeforeCursor(value.text, cursor);
    const int close = findCloseBracketAfterCursor(value.text, cursor);
    // Unlike a chord suggestion, a section tag needs the bracket closed already.
    if (open < 0 || close < 0)
        return std::nullopt;
    const QString token = QStringLiteral("[") + name + QStringLiteral("]");
    QString text = value.text;
    text.replace(open, close + 1 - open, token);
    return ChordEditValue::caret(text, open + int(token.size()));
}

ChordEditValue insertTextAtCursor(const ChordEditValue &value, const QString &text,
                                  int cursorOffset)
{
    // A negative start means there is no selection or caret to insert at.
    if (value.selectionStart < 0) {
        const QString next = value.text + text;
        return ChordEditValue::caret(next, int(next.size()) + cursorOffset);
    }
    // A selection made backwards has its end before its start.
    const int start = std::min(value.selectionStart, value.selectionEnd);
    const int end = std::max(value.selectionStart, value.selectionEnd);
    QString next = value.text;
    next.replace(start, end - start, text);
    // Inserting "[]" with offset -1 leaves the caret between the brackets.
    return ChordEditValue::caret(next, start + int(text.size()) + cursorOffset);
}

} // namespace melodeck
