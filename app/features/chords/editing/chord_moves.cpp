/*
 * Finds the bracket token around a collapsed caret and returns a new text in which that token sits
 * elsewhere, leaving the input value as it was. Both public functions start with chordAtCaret and
 * give nothing when it finds no token. A step swaps the token with what lies next to it, while a
 * move to an offset cuts the token out and inserts it again. Both use neighbourBracket to treat
 * another token as a unit, so a chord is not dropped between its brackets.
 */
#include "features/chords/editing/chord_moves.h"

#include <algorithm>

namespace melodeck {

namespace {

// Both positions are inclusive, so the token's length is close - open + 1.
struct ChordAtCaret
{
    qsizetype open = 0;
    qsizetype close = 0;
};

// Line feeds do not stop the search: the caret may sit in a token broken over lines.
std::optional<ChordAtCaret> chordAtCaret(const ChordEditValue &value)
{
    if (!value.isCollapsed() || value.selectionStart < 0)
        return std::nullopt;
    const QString &text = value.text;
    // A caret past the end counts as being at the end, which keeps both scans within the text.
    const qsizetype caret = std::min<qsizetype>(value.selectionStart, text.size());
    qsizetype open = -1;
    // The caret must be between the brackets: in "a[C]b" carets 2 and 3 find open 1 and close 3,
    // while 1 and 4, just outside the token, find nothing.
    for (qsizetype i = caret - 1; i >= 0; --i) {
        if (text.at(i) == u']')
            break;
        if (text.at(i) == u'[') {
            open = i;
            break;
        }
    }
    qsizetype close = -1;
    for (qsizetype i = caret; i < text.size(); ++i) {
        if (text.at(i) == u'[')
            break;
        if (text.at(i) == u']') {
            close = i;
            break;
        }
    }
    if (open < 0 || close < 0)
        return std::nullopt;
    return ChordAtCaret{open, close};
}

// The neighbouring token's other bracket, searching from `from` by `step` and stopping
// at a line feed or at a bracket of the wrong kind.
qsizetype neighbourBracket(const QString &text, qsizetype from, int step, QChar wanted, QChar stop)
{
    // A start outside the text gives -1 without reading a character, so callers may pass -1 or
    // text.size().
    for (qsizetype i = from; i >= 0 && i < text.size(); i += step) {
        const QChar c = text.at(i);
        if (c == wanted)
            return i;
        if (c == stop || c == u'\n')
            return -1;
    }
    return -1;
}

} // namespace

std::optional<ChordEditValue> moveChordStep(const ChordEditValue &value, bool towardsStart)
{
    const std::optional<ChordAtCaret> chord = chordAtCaret(value);
    if (!chord)
        return std::nullopt;
    const QString &text = value.text;
    const QString token = text.mid(chord->open, chord->close - chord->open + 1);
    const int caret = value.selectionStart;
    QString moved;
    int shift = 0;
    if (towardsStart) {
        if (chord->open == 0 || text.at(chord->open - 1) == u'\n')
            return std::nullopt;
        // The neighbour is one character unless a whole token ends here. In "x[G][C]" with the
        // caret in "[C]", it grows to "[G]", giving "x[C][G]" and a shift of -3. A "]" without its
        // "[" on the line is passed as a single character.
        qsizetype neighbourStart = chord->open - 1;
        if (text.at(neighbourStart) == u']') {
            const qsizetype open = neighbourBracket(text, neighbourStart - 1, -1, u'[', u']');
            if (open >= 0)
                neighbourStart = open;
        }
        const QString neighbour = text.mid(neighbourStart, chord->open - neighbourStart);
        moved = text.left(neighbourStart) + token + neighbour + text.mid(chord->close + 1);
        shift = -int(neighbour.size());
    } else {
        const qsizetype after = chord->close + 1;
        if (after >= text.size() || text.at(after) == u'\n')
            return std::nullopt;
        qsizetype neighbourEnd = after;
        if (text.at(after) == u'[') {
            const qsizetype close = neighbourBracket(text, after + 1, 1, u']', u'[');
            if (close >= 0)
                neighbourEnd = close;
        }
        const QString neighbour = text.mid(after, neighbourEnd - after + 1);
        moved = text.left(chord->open) + neighbour + token + text.mid(neighbourEnd + 1);
        shift = int(neighbour.size());
    }
    // The token moved by exactly the neighbour's length, so the same shift keeps the caret at its
    // place inside it.
    return ChordEditValue::caret(std::move(moved), caret + shift);
}

std::optional<ChordEditValue> moveChordToOffset(const ChordEditValue &value, int target)
{
    const std::optional<ChordAtCaret> chord = chordAtCaret(value);
    if (!chord)
        return std::nullopt;
    const QString &text = value.text;
    const qsizetype length = chord->close - chord->open + 1;
    // The caret's distance from "[", kept between 1 and length - 1 so that it lands between the
    // brackets again after the move.
    const qsizetype k = std::clamp<qsizetype>(value.selectionStart - chord->open, 1, length - 1);
    qsizetype to = std::clamp<qsizetype>(target, 0, text.size());

    // A target inside another token snaps to that token's nearer edge.
    const qsizetype open = neighbourBracket(text, to - 1, -1, u'[', u']');
    const qsizetype close = open >= 0 ? neighbourBracket(text, to, 1, u']', u'[') : -1;
    // Doubling avoids fractions when comparing with the token's middle, and a tie goes to the far
    // edge. For "[Am]" at 0 to 3, target 1 gives 2 < 4 and snaps to 0, while target 2 gives 4 >= 4
    // and snaps to 4.
    if (open >= 0 && close >= 0 && open != chord->open)
        to = 2 * to >= open + close + 1 ? close + 1 : open;

    // Checked after the snap, because a neighbour's edge may touch the chord, and inserting there
    // would leave the text unchanged.
    if (to >= chord->open && to <= chord->close + 1)
        return std::nullopt;
    const QString token = text.mid(chord->open, length);
    QString shortened = text;
    shortened.remove(chord->open, length);
    // Cutting the token moves everything behind it left by its length. In "[C]abc" target 5
    // becomes 2 in "abc", which gives "ab[C]c".
    qsizetype insertAt = to > chord->close ? to - length : to;
    insertAt = std::clamp<qsizetype>(insertAt, 0, shortened.size());
    shortened.insert(insertAt, token);
    return ChordEditValue::caret(std::move(shortened), int(insertAt + k));
}

} // namespace melodeck
