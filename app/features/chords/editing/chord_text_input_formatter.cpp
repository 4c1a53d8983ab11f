/*
 * Compares the values before and after an edit and rewrites two kinds of one-character insertion,
 * returning other edits as they came.
 */
#include "features/chords/editing/chord_text_input_formatter.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ChordEditValue ChordTextInputFormatter::formatEditUpdate(const ChordEditValue &previous,
                                                         const ChordEditValue &next)
{
    const int caret = previous.selectionStart;
    // These checks also keep the caret within the previous text, as first() and insert() below
    // need.
    if (next.isComposing() || !previous.isCollapsed() || caret < 0 ||
        caret > previous.text.size() || next.text.size() != previous.text.size() + 1)
        return next;
    int depth = 0;
    for (QChar c : QStringView(previous.text).first(caret)) {
        if (c == u'[')
            ++depth;
        else if (c == u']')
            --depth;
    }
    // "]" typed before the "]" that closes the bracket steps over it, as after "[" made
    // the pair.
    if (next.text == QString(previous.text).insert(caret, u']')) {
        // With the caret at 2 in "[C]", typing "]" would give "[C]]"; the old text comes back
        // instead with the caret at 3.
        if (depth > 0 && caret < previous.text.size() && previous.text.at(caret) == u']')
            return ChordEditValue::caret(previous.text, caret + 1);
        return next;
    }
    if (next.text != QString(previous.text).insert(caret, u'[') || depth > 0)
        return next;
    return ChordEditValue::caret(QString(previous.text).insert(caret, u"[]"_s), caret + 1);
}

} // namespace melodeck
