#include "features/chords/editing/chord_syntax_highlighter.h"

#include <QHashFunctions>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace melodeck {

ChordSyntaxHighlighter::ChordSyntaxHighlighter(QTextDocument *document, Classify classify)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr)), m_classify(std::move(classify))
{
    // Connected before the base class's own handler, so painting never sees old tokens.
    m_documentChanges = connect(document, &QTextDocument::contentsChange, this,
                                [this](int from, int removed, int added) {
                                    if (!m_stale && textChanged(from, removed, added))
                                        m_stale = true;
                                });
    setDocument(document);
}

ChordSyntaxHighlighter::~ChordSyntaxHighlighter()
{
    // The base class leaves the document as it goes, which reports a change; this part
    // of the object is already gone by then.
    disconnect(m_documentChanges);
}

QString ChordSyntaxHighlighter::signsFontFamily()
{
    return u"Melodeck Chord Signs"_s;
}

void ChordSyntaxHighlighter::setColors(const QColor &accent, const QColor &error)
{
    if (accent == m_accent && error == m_error)
        return;
    m_accent = accent;
    m_error = error;
    rehighlight();
}

void ChordSyntaxHighlighter::restyle(bool reclassify)
{
    m_stale = m_stale || reclassify;
    if (!document())
        return;
    // Repainting a block makes the view lay it out again, so only blocks whose
    // tokens look different are repainted.
    const QList<ChordTokenHighlight> &tokens = highlights();
    auto it = tokens.begin();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const qsizetype start = block.position();
        const qsizetype end = start + block.length() - 1;
        while (it != tokens.end() && it->end <= start)
            ++it;
        if (signature(it, tokens.end(), start, end) != block.userState())
            rehighlightBlock(block);
    }
}

int ChordSyntaxHighlighter::signature(QList<ChordTokenHighlight>::const_iterator it,
                                      QList<ChordTokenHighlight>::const_iterator end,
                                      qsizetype blockStart, qsizetype blockEnd)
{
    size_t seed = 0;
    for (; it != end && it->start < blockEnd; ++it) {
        seed = qHashMulti(seed, it->start - blockStart, it->end - blockStart, int(it->kind));
        for (qsizetype position : it->accidentals)
            seed = qHashMulti(seed, position - blockStart);
    }
    // A block's state is never negative; -1 means never painted.
    return int(seed & 0x7fffffff);
}

// Painting reports its own format changes as changed contents too; those must not
// classify the text again for every block.
bool ChordSyntaxHighlighter::textChanged(int from, int removed, int added) const
{
    if (removed != added || from + added > m_text.size())
        return true;
    for (int i = 0; i < added; ++i) {
        const QChar now = document()->characterAt(from + i);
        const QChar before = m_text.at(from + i);
        if (now != before && !(now == QChar::ParagraphSeparator && before == u'\n'))
            return true;
    }
    return false;
}

const QList<ChordTokenHighlight> &ChordSyntaxHighlighter::highlights()
{
    if (m_stale && document()) {
        m_text = document()->toPlainText();
        m_highlights = m_classify(m_text);
        m_stale = false;
    }
    return m_highlights;
}

void ChordSyntaxHighlighter::highlightBlock(const QString &text)
{
    const qsizetype blockStart = currentBlock().position();
    const qsizetype blockEnd = blockStart + text.size();
    const QList<ChordTokenHighlight> &tokens = highlights();
    // Tokens are in text order: find the first one that may reach into this block.
    const auto first = std::lower_bound(
        tokens.begin(), tokens.end(), blockStart,
        [](const ChordTokenHighlight &token, qsizetype position) { return token.end <= position; });
    setCurrentBlockState(signature(first, tokens.end(), blockStart, blockEnd));
    for (auto it = first; it != tokens.end() && it->start < blockEnd; ++it) {
        const QColor color = it->kind == ChordTokenKind::Bad ? m_error : m_accent;
        QColor faint = color;
        faint.setAlphaF(0.14f);
        QTextCharFormat bracket;
        bracket.setForeground(color);
        bracket.setBackground(faint);
        bracket.setFontWeight(QFont::Bold);
        bracket.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        bracket.setFontLetterSpacing(0.5);
        bracket.setFontItalic(it->kind == ChordTokenKind::Section);
        QTextCharFormat body = bracket;
        body.setFontWeight(QFont::Normal);
        QTextCharFormat sign = body;
        sign.setFontFamilies({signsFontFamily()});

        const auto paint = [&](qsizetype from, qsizetype to, const QTextCharFormat &format) {
            from = std::max(from, blockStart);
            to = std::min(to, blockEnd);
            if (to > from)
                setFormat(int(from - blockStart), int(to - from), format);
        };
        paint(it->start, it->start + 1, bracket);
        paint(it->start + 1, it->end - 1, body);
        paint(it->end - 1, it->end, bracket);
        for (qsizetype position : it->accidentals)
            paint(position, position + 1, sign);
    }
}

} // namespace melodeck
