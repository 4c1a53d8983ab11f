/*
 * Checks a song text in two stages: documentStructureIssue looks for the first layout problem, and
 * only a text without one is split into tokens that are checked against the catalogue.
 * validateWrite runs validate on the new text and, when there is one, on the stored text, then
 * compares issue counts per token text to decide what blocks. Issue ranges are QString offsets
 * into the text passed in, with the end exclusive.
 */
#include "features/chords/chord_document_validator.h"

#include "features/chords/song_text_layout.h"
#include "features/chords/song_text_tokens.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr qsizetype maxLineLength = 1000;
const QString syntaxCode = u"INVALID_DOCUMENT_SYNTAX"_s;

std::optional<ChordIssue> syntaxIssue(qsizetype start, qsizetype end)
{
    return ChordIssue(syntaxCode, std::nullopt, std::nullopt, int(start), int(end));
}

} // namespace

std::optional<ChordIssue> documentStructureIssue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return syntaxIssue(0, text.size());

    qsizetype lineStart = 0;
    // The bound includes text.size(), so an empty line after a final newline is visited too; after
    // the last line, lineStart is size + 1 and the loop ends.
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        // The newline is not counted: a line of exactly 1000 passes and 1001 fails.
        if (lineEnd - lineStart > maxLineLength)
            return syntaxIssue(lineStart, lineEnd);
        lineStart = lineEnd + 1;
    }

    // Offset of the bracket still waiting for its partner, or -1. In "[C[G]" the second "[" at 2
    // finds open at 0, so the issue covers 0 to 3.
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'[') {
            if (open >= 0)
                return syntaxIssue(open, i + 1);
            open = i;
        } else if (c == u']') {
            if (open < 0)
                return syntaxIssue(i, i + 1);
            if (QStringView(text).sliced(open + 1, i - open - 1).trimmed().isEmpty())
                return syntaxIssue(open, i + 1);
            open = -1;
        }
    }
    if (open >= 0)
        return syntaxIssue(open, text.size());
    return std::nullopt;
}

namespace {

// Letters, digits, spaces, "/" and "-" only: what a made-up section name looks like.
bool looksLikeSectionName(QStringView token)
{
    if (token.isEmpty())
        return false;
    const QList<uint> codePoints = token.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint c) {
        return QChar::isLetter(c) || QChar::isNumber(c) || c == u' ' || c == u'/' || c == u'-';
    });
}

// Issues without a token, such as structure problems, are left out of the counts.
QHash<QString, int> countByToken(const QList<ChordIssue> &issues)
{
    QHash<QString, int> counts;
    for (const ChordIssue &issue : issues) {
        if (issue.token())
            ++counts[*issue.token()];
    }
    return counts;
}

} // namespace

ChordDocumentValidator::ChordDocumentValidator(CatalogChordParser parser)
    : m_parser(std::move(parser))
{
}

ChordDocumentValidation ChordDocumentValidator::validate(const QString &text) const
{
    const ChordCatalog &catalog = m_parser.catalog();
    QList<ChordIssue> issues;
    if (std::optional<ChordIssue> structure = documentStructureIssue(text)) {
        issues.append(*structure);
        return ChordDocumentValidation(catalog.schemaVersion(), catalog.revision(), issues);
    }

    const QList<SongTextToken> tokens = songTextTokens(text);
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        const SongTextToken &token = tokens.at(index);
        const std::optional<QString> kind = catalog.specialKind(token.text);
        const bool unresolved = kind == u"unresolved_source";
        // Other special kinds are accepted anywhere in a line; only an unresolved source goes on
        // to be reported.
        if (kind && !unresolved)
            continue;
        // A section name counts only when it has the line to itself; elsewhere the same text must
        // parse as a chord.
        const bool alone = standsAloneOnLine(text, token.start, token.end);
        if (alone && catalog.isSection(token.text))
            continue;

        const QString tokenText = token.text.toString();
        QString code;
        QStringList candidates;
        if (unresolved) {
            code = u"AMBIGUOUS_NOTATION"_s;
            candidates = m_parser.unresolvedCandidates(tokenText);
        } else {
            const CatalogParseResult result = m_parser.parse(tokenText);
            if (result.chords().size() == 1)
                continue;
            if (result.chords().size() > 1) {
                code = u"AMBIGUOUS_NOTATION"_s;
                candidates = result.candidates(catalog);
            } else if (alone && looksLikeSectionName(token.text)) {
                // Reached only when the parser found no chord, so a lone chord on a line is never
                // taken for a bad section name.
                code = u"INVALID_SECTION_TAG"_s;
            } else {
                code = result.code().value_or(u"UNKNOWN_CHORD"_s);
            }
        }
        issues.append(
            ChordIssue(code, tokenText, int(index), int(token.start), int(token.end), candidates));
    }
    return ChordDocumentValidation(catalog.schemaVersion(), catalog.revision(), issues);
}

// Blocking is decided per token text, not per position. If the stored text has two issues for a
// token and the new text has three, all three block and carry the stored count 2; with two or
// fewer, none block.
ChordDocumentValidation
ChordDocumentValidator::validateWrite(const QString &text,
                                      const std::optional<QString> &storedText) const
{
    const ChordDocumentValidation current = validate(text);
    const QHash<QString, int> currentCounts = countByToken(current.issues());
    const QHash<QString, int> storedCounts =
        storedText ? countByToken(validate(*storedText).issues()) : QHash<QString, int>();

    QList<ChordIssue> issues;
    for (const ChordIssue &issue : current.issues()) {
        // These have no token text to compare with the stored text, so they block even if the
        // stored text has the same problem.
        if (issue.code() == syntaxCode || !issue.token()) {
            issues.append(issue.forWrite(true, std::nullopt));
            continue;
        }
        // An unknown token gives 0, so a token text that had no issue before, or a write without
        // stored text, blocks.
        const int stored = storedCounts.value(*issue.token());
        if (stored < currentCounts.value(*issue.token()))
            issues.append(issue.forWrite(true, stored));
        else
            issues.append(issue.forWrite(false, std::nullopt));
    }
    return ChordDocumentValidation(current.schemaVersion(), current.catalogRevision(), issues);
}

bool ChordDocumentValidator::isValidKey(const std::optional<QString> &key) const
{
    if (!key)
        return true;
    const QString ascii = CatalogChordParser::ascii(*key);
    const auto &notes = m_parser.catalog().notes();
    if (notes.contains(ascii))
        return true;
    // Minor keys are accepted through their root: "Am" is looked up as "A".
    return ascii.endsWith(u'm') && notes.contains(ascii.chopped(1));
}

} // namespace melodeck
