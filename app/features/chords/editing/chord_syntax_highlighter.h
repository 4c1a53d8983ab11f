#pragma once

#include "features/chords/editing/chord_token_highlights.h"

#include <QColor>
#include <QSyntaxHighlighter>

#include <functional>

namespace melodeck {

// Paints the bracket tokens of a song text by kind. The whole text is classified again
// after every change, before any block is painted, since one unclosed bracket turns
// every chord red.
class ChordSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    using Classify = std::function<QList<ChordTokenHighlight>(const QString &text)>;

    ChordSyntaxHighlighter(QTextDocument *document, Classify classify);
    ~ChordSyntaxHighlighter() override;

    void setColors(const QColor &accent, const QColor &error);
    // Repaints every block; `reclassify` when what decides the kinds changed besides
    // the text (the session, the service's rejections, the notation system).
    void restyle(bool reclassify);
    const QList<ChordTokenHighlight> &highlights();

    // The family whose "#" and "b" are the sharp and flat signs.
    static QString signsFontFamily();

protected:
    void highlightBlock(const QString &text) override;

private:
    bool textChanged(int from, int removed, int added) const;
    static int signature(QList<ChordTokenHighlight>::const_iterator it,
                         QList<ChordTokenHighlight>::const_iterator end, qsizetype blockStart,
                         qsizetype blockEnd);

    QColor m_accent{0x8B, 0x5C, 0xF6};
    QColor m_error{0xEF, 0x44, 0x44};
    Classify m_classify;
    QList<ChordTokenHighlight> m_highlights;
    QString m_text;
    bool m_stale = true;
    QMetaObject::Connection m_documentChanges;
};

} // namespace melodeck
