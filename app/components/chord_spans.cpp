/*
 * Splits a chord symbol into pieces that can be drawn in different fonts and sizes. chordSpans
 * first has chordWithAccidentals swap in the signs, then cuts at each slash and lets
 * appendSingleChord separate signs from plain text.
 */
#include "components/chord_spans.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
constexpr QChar kSharp(0x266F);
constexpr QChar kFlat(0x266D);

// Collects plain characters until a sign forces them out: "F♯m7" becomes "F", "♯", "m7". Signs
// already present in the input are split off in the same way.
void appendSingleChord(QList<ChordSpan> &spans, const QString &chord)
{
    QString plain;
    for (QChar c : chord) {
        if (c != kSharp && c != kFlat) {
            plain.append(c);
            continue;
        }
        if (!plain.isEmpty())
            spans.append({plain});
        plain.clear();
        spans.append({QString(c), true, c == kFlat ? 1.3 : 1.0});
    }
    if (!plain.isEmpty())
        spans.append({plain});
}
} // namespace

QString chordWithAccidentals(const QString &chord)
{
    // Only the character directly after the letter is replaced, so "Bb7b5" becomes "B♭7b5".
    static const QRegularExpression accidental(u"([A-H])([#b])"_s);
    QString result;
    qsizetype last = 0;
    auto matches = accidental.globalMatch(chord);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += chord.mid(last, match.capturedStart() - last);
        result += match.captured(1) + (match.captured(2) == u"#"_s ? kSharp : kFlat);
        last = match.capturedEnd();
    }
    return result + chord.mid(last);
}

QList<ChordSpan> chordSpans(const QString &chord)
{
    QList<ChordSpan> spans;
    const QStringList parts = chordWithAccidentals(chord).split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            spans.append({u"/"_s});
        appendSingleChord(spans, parts.at(i));
    }
    if (chord.isEmpty())
        spans.clear();
    return spans;
}

} // namespace melodeck
