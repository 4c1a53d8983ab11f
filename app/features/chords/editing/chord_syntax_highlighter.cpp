#include "features/chords/editing/chord_syntax_highlighter.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace melodeck {

ChordSyntaxHighlighter::ChordSyntaxHighlighter(QTextDocument *document, Classify classify)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr)), m_classify(std::move(classify))
{
    // Connected before the base class's own handler, so painting never sees old tokens.
    connect(document, &QTextDocument::contentsChange, this, [this] { m_stale = true; });
    setDocument(document);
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
    rehighlight();
}

const QList<ChordTokenHighlight> &ChordSyntaxHighlighter::highlights()
{
    if (m_stale && document()) {
        m_highlights = m_classify(document()->toPlainText());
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
    auto it = std::lower_bound(tokens.begin(), tokens.end(), blockStart,
                               [](const ChordTokenHighlight &token, qsizetype position) {
                                   return token.end <= position;
                               });
    for (; it != tokens.end() && it->start < blockEnd; ++it) {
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
