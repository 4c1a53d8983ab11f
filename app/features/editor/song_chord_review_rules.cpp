/*
 * Holds the decisions behind the chord review as free functions without state. The unresolved test
 * feeds the coverage test, which checks the cheap conditions on the issue before it searches the
 * segments for one that encloses it. The other two functions choose an explanation text and render
 * a transcription as HTML.
 */
#include "features/editor/song_chord_review_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

bool isUnresolvedSegment(const SongNotationSegment &segment)
{
    return segment.mode() == u"unresolved"_s || segment.unresolvedCount() > 0;
}

bool coveredByNotationChoice(const SongChordIssue &issue,
                             const QList<SongNotationSegment> &segments, bool importMode,
                             bool hasSegmentBuilder)
{
    if (!importMode || !hasSegmentBuilder || issue.code() != u"AMBIGUOUS_NOTATION"_s)
        return false;
    if (!issue.token() || !issue.token()->startsWith(u"?B"_s))
        return false;
    // For the token ?Bm7 the suffix is m7, so the candidates must be Bm7 and Bbm7, in either
    // order. Any other pair is more than a choice of notation can settle.
    const QString suffix = issue.token()->mid(2);
    const QStringList candidates = issue.candidates();
    if (candidates.size() != 2)
        return false;
    const QStringList expected{u"B"_s + suffix, u"Bb"_s + suffix};
    if (!(candidates == expected || candidates == QStringList{expected[1], expected[0]}))
        return false;
    if (!issue.startUtf16() || !issue.endUtf16())
        return false;
    for (const SongNotationSegment &segment : segments) {
        if (!isUnresolvedSegment(segment) || !segment.rangeUtf16() ||
            segment.rangeUtf16()->size() != 2)
            continue;
        const QList<qint64> &range = *segment.rangeUtf16();
        // The issue must lie wholly inside: a range of 100 to 140 covers an issue at 120 to 123,
        // but not one at 138 to 141.
        if (range[0] <= *issue.startUtf16() && *issue.endUtf16() <= range[1])
            return true;
    }
    return false;
}

QString chordIssueExplanationKey(const SongChordIssue &issue)
{
    // Candidates take precedence over the code, so an unknown chord that has some gets the
    // candidates text.
    if (!issue.candidates().isEmpty())
        return u"song_import.chord_review_candidates"_s;
    return issue.code() == u"UNKNOWN_CHORD"_s ? u"song_import.chord_review_unknown"_s
                                              : u"song_import.chord_review_check_source"_s;
}

QString sourcePreviewHtml(const QString &source, const QColor &chordColor, const QColor &mutedColor,
                          const std::function<bool(const QString &)> &isSection)
{
    // A token must close on its own line; an unclosed "[Am" stays plain text.
    static const QRegularExpression tokens(u"\\[[^\\]\\r\\n]*\\]|\\{[^}\\r\\n]*\\}"_s);
    const auto escaped = [](QStringView text) {
        // Escaping comes first, as it would otherwise turn the inserted line breaks into visible
        // text.
        return text.toString().toHtmlEscaped().replace(u"\n"_s, u"<br/>"_s);
    };
    const auto span = [&escaped](QStringView text, const QColor &color, int weight) {
        // All three values go into one arg call, which substitutes in a single pass, so a "%1" in
        // the source isn't taken for a placeholder.
        return u"<span style=\"color:%1;font-weight:%2\">%3</span>"_s.arg(
            color.name(QColor::HexArgb), QString::number(weight), escaped(text));
    };
    QString html;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = tokens.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        html += escaped(QStringView(source).sliced(at, match.capturedStart() - at));
        const QString token = match.captured();
        // The section test gets the text without brackets: "[Chorus]" is asked as Chorus. Brace
        // tokens are muted without asking.
        const bool muted = token.startsWith(u'{') || isSection(token.mid(1, token.size() - 2));
        html += muted ? span(token, mutedColor, 400) : span(token, chordColor, 600);
        at = match.capturedEnd();
    }
    // The rest after the last token, or the whole source when there was none.
    html += escaped(QStringView(source).sliced(at));
    return html;
}

} // namespace melodeck
