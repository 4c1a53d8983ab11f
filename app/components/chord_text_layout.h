#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace melodeck {

// A piece of a line: lyric text as it is, or a chord typeset with ♯ and ♭ signs.
struct ChordTextSegment
{
    QString text;
    bool chord = false;
};

// Lays out lyric text with chords inside it (or a chord alone) on one or more lines:
// signs in the symbol font (♭ 1.3 times as large) raised by a tenth of the size, every
// line as high as the text font's line, wrapped at `width` (no wrapping when it is not
// positive), at most `maxLines` lines (0: no limit); with `elide` the last kept line of
// a longer text ends in "…".
class ChordTextLayout
{
public:
    struct Options
    {
        QFont font;
        QString symbolFamily;
        double width = 0;
        int maxLines = 0;
        bool elide = true;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    ChordTextLayout(const QList<ChordTextSegment> &segments, Options options);
    ~ChordTextLayout();

    // The shown text (signs replaced, maybe cut and ending in "…") and its lines.
    QString text() const;
    int lineCount() const;
    // [start, length) of line i within text().
    QPair<int, int> lineRange(int i) const;
    bool overflowed() const { return m_overflowed; }
    // The widest line's width and the lines' total height.
    QSizeF size() const;
    double lineHeight() const { return m_lineHeight; }

    void draw(QPainter *painter, const QColor &color, const QColor &chordColor) const;

private:
    struct Built;
    std::unique_ptr<Built>
    build(const QString &text, const QList<QTextLayout::FormatRange> &formats, int lineLimit) const;
    void prepare(const QList<ChordTextSegment> &segments);

    Options m_options;
    QString m_fullText;
    QList<QTextLayout::FormatRange> m_formats; // signs and chords
    std::unique_ptr<Built> m_built;
    double m_lineHeight = 0;
    double m_ascent = 0;
    bool m_overflowed = false;
};

} // namespace melodeck
