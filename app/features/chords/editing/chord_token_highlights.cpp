/*
 * Turns a song text into a list of its bracket tokens, each with a kind and the positions of its
 * signs. With a session, validation runs first and its issues are sorted into flagged token starts
 * and problem ranges, which the walk over the tokens then consults. Without a session, those stay
 * out of the decision and ChordParser judges each token by its own text.
 */
#include "features/chords/editing/chord_token_highlights.h"

#include "components/chord_spans.h"
#include "features/chords/chord_document_validator.h"
#include "features/chords/chord_editor_session.h"
#include "features/chords/chord_parser.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QString syntaxCode = u"INVALID_DOCUMENT_SYNTAX"_s;

// The shared chord typesetting decides which characters are signs; it keeps one
// character for one, so a differing character is a sign.
QList<qsizetype> accidentalPositions(const QString &tokenText, qsizetype offset)
{
    // Positions are shifted by the offset into the whole text: if "F#" starts at 11 and its second
    // character is typeset differently, 12 is recorded.
    QList<qsizetype> positions;
    const QString typeset = chordWithAccidentals(tokenText);
    for (qsizetype i = 0; i < tokenText.size() && i < typeset.size(); ++i) {
        if (typeset.at(i) != tokenText.at(i))
            positions.append(offset + i);
    }
    return positions;
}

} // namespace

QList<ChordTokenHighlight> chordTokenHighlights(const QString &text, ChordEditorSession *session,
                                                const MusicalNotationSystem &system,
                                                const QSet<int> &flaggedStarts)
{
    QSet<int> flagged = flaggedStarts;
    // A structure problem (an empty pair, a stray "]", an unclosed "[") marks the tokens it
    // covers, not every chord of the song.
    QList<std::pair<int, int>> structureProblems;
    if (session) {
        // The session must receive the text before it validates, or the issues would refer to
        // older positions.
        session->updateText(text);
        const ChordDocumentValidation validation = session->validateWrite(std::nullopt);
        for (const ChordIssue &issue : validation.issues()) {
            if (issue.code() != syntaxCode) {
                // A token turns bad only if a flagged position equals that of its "[".
                flagged.insert(issue.startUtf16());
                continue;
            }
            // The session knows no display range of a structure problem: find it here.
            const std::optional<ChordIssue> shown = documentStructureIssue(text);
            // When no range is found, the whole text counts as the problem, so every token that is
            // not a section becomes bad.
            structureProblems.append(shown ? std::pair(shown->startUtf16(), shown->endUtf16())
                                           : std::pair(0, int(text.size())));
        }
    }
    const auto inStructureProblem = [&structureProblems](qsizetype start, qsizetype end) {
        // Ranges exclude their end: a problem from 5 to 8 touches a token from 7 to 10 but not one
        // from 8 to 11.
        return std::any_of(
            structureProblems.cbegin(), structureProblems.cend(),
            [&](const auto &range) { return start < range.second && range.first < end; });
    };

    // The content may be empty but holds no bracket, so "[]" matches and "[a[b]" yields only
    // "[b]".
    static const QRegularExpression tokenPattern(u"(\\[[^\\[\\]]*\\])"_s);
    QList<ChordTokenHighlight> highlights;
    auto matches = tokenPattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const qsizetype start = match.capturedStart(0);
        const qsizetype end = match.capturedEnd(0);
        const QString tokenText = text.mid(start + 1, end - start - 2);
        ChordTokenKind kind = ChordTokenKind::Bad;
        if (session) {
            // Sections are tested first, so neither a flag nor a structure problem turns a section
            // bad.
            if (session->isSectionAt(text, start, end, tokenText))
                kind = ChordTokenKind::Section;
            else if (!flagged.contains(int(start)) && !inStructureProblem(start, end))
                kind = ChordTokenKind::Valid;
        } else if (ChordParser::isSectionTag(tokenText)) {
            kind = ChordTokenKind::Section;
        } else if (!tokenText.isEmpty() &&
                   ChordParser::parseChordString(tokenText).isValidInSystem(system)) {
            kind = ChordTokenKind::Valid;
        }
        highlights.append({start, end, kind, accidentalPositions(tokenText, start + 1)});
    }
    return highlights;
}

} // namespace melodeck
