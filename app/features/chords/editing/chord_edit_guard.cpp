/*
 * Compares the text before and after an edit and, when it is exactly one unit shorter, works out
 * which unit went. Removing a bracket can then be refused, widened to an empty pair or turned into
 * the removal of a token character; other edits pass unchanged.
 */
#include "features/chords/editing/chord_edit_guard.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

qsizetype commonPrefix(const QString &a, const QString &b)
{
    const qsizetype limit = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < limit && a.at(i) == b.at(i))
        ++i;
    return i;
}

ChordEditValue caretAt(QString text, qsizetype position)
{
    return ChordEditValue::caret(std::move(text), int(position));
}

} // namespace

ChordEditValue guardChordEdit(const ChordEditValue &previous, const ChordEditValue &next)
{
    if (next.text.size() != previous.text.size() - 1)
        return next;
    const qsizetype c = commonPrefix(previous.text, next.text);
    // In range: the new text is one unit shorter, so c is at most the last index of the old text.
    const QChar removed = previous.text.at(c);
    if (removed == u'[') {
        // Only an empty pair goes, and then as a whole.
        if (c < next.text.size() && next.text.at(c) == u']')
            return caretAt(QString(next.text).remove(c, 1), c);
        return previous;
    }
    if (removed == u']') {
        static const QRegularExpression openToken(u"\\[([^\\]]*)\\]$"_s);
        const QRegularExpressionMatch match =
            openToken.match(QStringView(previous.text).first(c + 1));
        if (!match.hasMatch())
            return next; // a stray "]"
        const qsizetype tokenLength = match.capturedLength(1);
        // "[]" has no token character to delete, so only the caret moves, to between the brackets.
        if (tokenLength == 0)
            return caretAt(previous.text, c);
        // The bracket stays closed; the token's last character goes instead.
        const qsizetype last = match.capturedStart(0) + tokenLength;
        // Removing the "]" of "[Am]" gives last = 2, so the text becomes "[A]" with the caret
        // before the bracket.
        return caretAt(QString(previous.text).remove(last, 1), last);
    }
    return next;
}

} // namespace melodeck
