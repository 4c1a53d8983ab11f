/*
 * Finds the bracket pair around a cursor by scanning outwards in both directions until the first
 * bracket of either kind. The cursor is a position between characters, so the backward scan starts
 * at cursor - 1 and the forward scan at cursor. The two remaining functions combine these scans
 * and add their own conditions.
 */
#include "features/editor/bracket_scan.h"

#include <algorithm>

namespace melodeck {

namespace {

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

} // namespace

int findOpenBracketBeforeCursor(QStringView text, int cursor)
{
    if (cursor < 0)
        return -1;
    for (int i = std::min<int>(cursor, int(text.size())) - 1; i >= 0; --i) {
        if (text[i] == u'[')
            return i;
        if (text[i] == u']')
            return -1;
    }
    return -1;
}

int findCloseBracketAfterCursor(QStringView text, int cursor)
{
    for (int i = std::clamp<int>(cursor, 0, int(text.size())); i < text.size(); ++i) {
        if (text[i] == u']')
            return i;
        if (text[i] == u'[')
            return -1;
    }
    return -1;
}

bool canSuggestSectionsInline(QStringView text, int cursor)
{
    const int open = findOpenBracketBeforeCursor(text, cursor);
    const int close = findCloseBracketAfterCursor(text, cursor);
    if (open < 0 || close < 0)
        return false;
    // Keeps first() within the text; a negative cursor has already left above, since it finds no
    // open bracket.
    const int clamped = std::min<int>(cursor, int(text.size()));
    const int lineStart = int(text.first(clamped).lastIndexOf(u'\n')) + 1;
    int lineEnd = int(text.indexOf(u'\n', clamped));
    if (lineEnd < 0)
        lineEnd = int(text.size());
    // The scans cross line ends, so a pair spread over several lines has to be ruled out here.
    if (open < lineStart || close >= lineEnd)
        return false;
    return isBlank(text.sliced(lineStart, open - lineStart)) &&
           isBlank(text.sliced(close + 1, lineEnd - close - 1));
}

std::optional<ActiveChordRange> bracketRangeAtCursor(QStringView text, int cursor,
                                                     bool requireContent)
{
    if (cursor < 0 || cursor > text.size())
        return std::nullopt;
    const int open = findOpenBracketBeforeCursor(text, cursor);
    const int close = findCloseBracketAfterCursor(text, cursor);
    if (open < 0 || close < 0)
        return std::nullopt;
    // "[]" has a distance of 1, while a single character inside makes it 2.
    if (requireContent && close - open < 2)
        return std::nullopt;
    return ActiveChordRange{open, close + 1};
}

} // namespace melodeck
