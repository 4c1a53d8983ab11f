/*
 * Keeps a song text in storage notation and in display notation, linked by m_tokens, which holds
 * each bracket token's offset, shown text and optional storage text in text order. The constructor
 * builds the display text, updateText carries storage texts over to each edited version, and
 * storageContent turns the result back. validateWrite checks that storage text and maps the issues
 * back by token index. m_tokens must match songTextTokens(m_text) one for one, so updateText
 * replaces both together.
 */
#include "features/chords/chord_editor_session.h"

#include "features/chords/catalog_chord_builder.h"
#include "features/chords/chord_document_validator.h"
#include "features/chords/song_text_layout.h"
#include "features/chords/song_text_tokens.h"

#include <QHash>

namespace melodeck {

ChordEditorSession::ChordEditorSession(CatalogChordParser parser, QString inputProfileId,
                                       QString inputStyleId, QString content)
    : m_parser(std::move(parser)), m_inputProfileId(std::move(inputProfileId)),
      m_inputStyleId(std::move(inputStyleId)), m_content(std::move(content))
{
    qsizetype copied = 0;
    for (const SongTextToken &token : songTextTokens(m_content)) {
        m_text += QStringView(m_content).sliced(copied, token.start - copied);
        const QString stored = token.text.toString();
        QString display = stored;
        // A section name stays as stored even if it would also parse as a chord.
        if (!isSectionAt(m_content, token.start, token.end, token.text)) {
            if (std::optional<CatalogChord> chord = m_parser.parse(stored).chord())
                display = m_parser.display(*chord, m_inputProfileId, m_inputStyleId);
        }
        // Taken before the bracket is appended, so the offset points at the "[" in the display
        // text.
        m_tokens.append({m_text.size(), display, stored});
        m_text += u'[' + display + u']';
        copied = token.end;
    }
    m_text += QStringView(m_content).sliced(copied);
    m_initialDisplay = m_text;
}

void ChordEditorSession::updateText(const QString &text)
{
    if (text == m_text)
        return;
    // The edit is located by the common start and end of both texts. From "[C] [G]" to "[C] x[G]"
    // the prefix is 4 and the suffix 3, so "[C]" keeps offset 0 and "[G]" at 5 maps back to 5 + 7
    // - 8 = 4.
    const qsizetype oldLength = m_text.size();
    const qsizetype newLength = text.size();
    qsizetype prefix = 0;
    while (prefix < oldLength && prefix < newLength && m_text.at(prefix) == text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // Leaving out the prefix keeps both ranges from overlapping: from "aa" to "aaa" the prefix is
    // 2 and no suffix remains.
    const qsizetype maxSuffix = std::min(oldLength, newLength) - prefix;
    while (suffix < maxSuffix &&
           m_text.at(oldLength - 1 - suffix) == text.at(newLength - 1 - suffix))
        ++suffix;

    const QList<SongTextToken> tokens = songTextTokens(text);
    // Each old token keeps its storage text for at most one new token; the lookups by
    // offset and by text keep this linear in the number of tokens.
    QList<bool> taken(m_tokens.size(), false);
    QHash<qsizetype, qsizetype> byOffset;
    QHash<QString, QList<qsizetype>> byDisplay;
    for (qsizetype i = 0; i < m_tokens.size(); ++i) {
        byOffset.insert(m_tokens.at(i).offset, i);
        byDisplay[m_tokens.at(i).display].append(i);
    }
    QHash<QString, qsizetype> nextByDisplay;
    const auto takeIndex = [&](qsizetype index) -> std::optional<EditorToken> {
        taken[index] = true;
        return m_tokens.at(index);
    };

    // Tokens outside the edit claim their old entry by position first. Matching by text in the
    // same pass could give that entry to an earlier token, and with it the wrong storage text.
    QList<std::optional<EditorToken>> tied(tokens.size());
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SongTextToken &token = tokens.at(i);
        std::optional<qsizetype> oldOffset;
        if (token.end <= prefix)
            oldOffset = token.start;
        else if (token.start >= newLength - suffix)
            oldOffset = token.start + oldLength - newLength;
        // A token that touches the changed range has no old position and is left to the match by
        // text.
        if (!oldOffset)
            continue;
        const qsizetype index = byOffset.value(*oldOffset, -1);
        if (index >= 0 && !taken.at(index) && m_tokens.at(index).display == token.text)
            tied[i] = takeIndex(index);
    }

    QList<EditorToken> updated;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SongTextToken &token = tokens.at(i);
        std::optional<EditorToken> source = tied.at(i);
        if (!source) {
            const QString display = token.text.toString();
            const QList<qsizetype> sameText = byDisplay.value(display);
            // Taken entries are never released, so this cursor only moves forward and repeated
            // tokens don't rescan the list.
            qsizetype &next = nextByDisplay[display];
            while (next < sameText.size() && taken.at(sameText.at(next)))
                ++next;
            if (next < sameText.size())
                source = takeIndex(sameText.at(next));
        }
        // An empty storage marks a token as typed by the user; storageContent converts it when the
        // text is saved.
        updated.append({token.start, token.text.toString(),
                        source ? source->storage : std::optional<QString>()});
    }
    m_tokens = updated;
    m_text = text;
}

QString ChordEditorSession::storageContent() const
{
    // Also holds after the user has undone every change, so the stored content comes back
    // character for character.
    if (m_text == m_initialDisplay)
        return m_content;
    QString result;
    qsizetype copied = 0;
    const QList<SongTextToken> tokens = songTextTokens(m_text);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SongTextToken &token = tokens.at(i);
        result += QStringView(m_text).sliced(copied, token.start - copied);
        copied = token.end;
        const std::optional<QString> &storage = m_tokens.at(i).storage;
        if (storage) {
            // Comes before the section and special checks, so a carried-over token isn't
            // interpreted again, even after setParser.
            result += u'[' + *storage + u']';
        } else if (isSectionAt(m_text, token.start, token.end, token.text) ||
                   m_parser.catalog().specialKind(token.text)) {
            result += QStringView(m_text).sliced(token.start, token.end - token.start);
        } else {
            result += u'[' + normalizeInput(token.text.toString()) + u']';
        }
    }
    result += QStringView(m_text).sliced(copied);
    return result;
}

// The issues arrive with ranges in the storage text, whose tokens can differ in length from the
// shown ones; the token index is what both texts share.
ChordDocumentValidation
ChordEditorSession::validateWrite(const std::optional<QString> &storedContent) const
{
    const ChordDocumentValidation validation =
        ChordDocumentValidator(m_parser).validateWrite(storageContent(), storedContent);
    QList<ChordIssue> issues;
    for (const ChordIssue &issue : validation.issues()) {
        const std::optional<int> index = issue.tokenIndex();
        if (index && *index < m_tokens.size()) {
            const EditorToken &token = m_tokens.at(*index);
            // The 2 stands for the brackets: a one-letter token at offset 4 gets the range 4 to 7.
            issues.append(
                issue.withRange(int(token.offset), int(token.offset + token.display.size() + 2)));
        } else {
            // Without a token index there is no matching place in the display text, so the whole
            // text is marked.
            issues.append(issue.withRange(0, int(m_text.size())));
        }
    }
    return ChordDocumentValidation(validation.schemaVersion(), validation.catalogRevision(),
                                   issues);
}

bool ChordEditorSession::isSectionAt(QStringView text, qsizetype start, qsizetype end,
                                     QStringView tokenText) const
{
    return standsAloneOnLine(text, start, end) && m_parser.catalog().isSection(tokenText);
}

QString ChordEditorSession::normalizeInput(const QString &text) const
{
    // Built for each call, so it uses the parser last given to setParser.
    const CatalogChordBuilder builder(m_parser, m_inputProfileId, m_inputStyleId);
    if (std::optional<CatalogChord> chord = builder.parseInput(text).chord())
        return chord->storage(m_parser.catalog());
    // Text that gives no chord is kept as typed, which lets validation report it.
    return text;
}

QString ChordEditorSession::displayStorage(const QString &text) const
{
    if (std::optional<CatalogChord> chord = m_parser.parse(text).chord())
        return m_parser.display(*chord, m_inputProfileId, m_inputStyleId);
    return text;
}

} // namespace melodeck
