/*
 * Joins the segments into one string with format ranges for the chord pieces and breaks it into
 * lines with QTextLayout. The constructor does this once: it measures the text font, prepares the
 * string and lays it out without a limit; if there are too many lines, it lays out again with a
 * limit or searches for the longest beginning that leaves room for "…". The result stays in
 * m_built, which the accessors and draw() read. Colours come in only at drawing time, so changing
 * them needs no new layout.
 */
#include "components/chord_text_layout.h"

#include "components/chord_spans.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
// Marks the pieces of chords (for their colour) and the signs among them.
constexpr int kChordProperty = QTextFormat::UserProperty + 1;
constexpr int kSignProperty = QTextFormat::UserProperty + 2;
const QString kEllipsis = u"\u2026"_s;

// Ranges that start at or past `end` are dropped, and one that runs over it is shortened: with end
// 5, a range of 3 from 4 keeps length 1.
QList<QTextLayout::FormatRange> cutFormats(const QList<QTextLayout::FormatRange> &formats, int end)
{
    QList<QTextLayout::FormatRange> kept;
    for (QTextLayout::FormatRange range : formats) {
        if (range.start >= end)
            continue;
        range.length = std::min(range.length, end - range.start);
        kept.append(range);
    }
    return kept;
}
} // namespace

// `lines` counts the lines to show. The extra line build() creates at a limit is in `layout` but
// not in the count, so loops go by `lines`.
struct ChordTextLayout::Built
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    QTextLayout layout;
    int lines = 0;
    bool cut = false; // more lines than the limit
};

ChordTextLayout::ChordTextLayout(const QList<ChordTextSegment> &segments, Options options)
    : m_options(std::move(options))
{
    // build() places baselines with these two measures, so they must be set before it runs.
    const QFontMetricsF metrics(m_options.font);
    m_lineHeight = metrics.height();
    m_ascent = metrics.ascent();
    prepare(segments);

    m_built = build(m_fullText, m_formats, 0);
    if (m_options.maxLines <= 0 || m_built->lines <= m_options.maxLines)
        return;
    m_overflowed = true;
    if (!m_options.elide) {
        m_built = build(m_fullText, m_formats, m_options.maxLines);
        return;
    }
    // The longest beginning that still fits the limit with "…" after it.
    const QTextLine last = m_built->layout.lineAt(m_options.maxLines - 1);
    int low = last.textStart();
    int high = last.textStart() + last.textLength();
    // Trailing spaces go, so "…" directly follows the text. The formats end before "…", which
    // keeps it in the text font and lyric colour. Without a line limit, `lines` shows whether the
    // candidate wraps too far.
    auto candidate = [this](int end) {
        QString text = m_fullText.left(end);
        while (text.endsWith(u' '))
            text.chop(1);
        return build(text + kEllipsis, cutFormats(m_formats, static_cast<int>(text.size())), 0);
    };
    std::unique_ptr<Built> best = candidate(low);
    while (low < high) {
        // Rounding up keeps the search moving: rounded down, low 12 and high 13 would try 12 for
        // ever. From 10 to 14, if 12 fits and 13 does not, `best` ends at 12.
        const int middle = (low + high + 1) / 2;
        auto attempt = candidate(middle);
        if (attempt->lines <= m_options.maxLines) {
            low = middle;
            best = std::move(attempt);
        } else {
            high = middle - 1;
        }
    }
    // Even the shortest candidate may wrap past the limit; then only the allowed lines are kept.
    if (best->lines > m_options.maxLines)
        best = build(best->text, best->formats, m_options.maxLines);
    m_built = std::move(best);
}

// Defined here because unique_ptr needs the complete type of Built to delete it.
ChordTextLayout::~ChordTextLayout() = default;

void ChordTextLayout::prepare(const QList<ChordTextSegment> &segments)
{
    const double size =
        m_options.font.pixelSize() > 0 ? m_options.font.pixelSize() : m_options.font.pointSizeF();
    for (const ChordTextSegment &segment : segments) {
        if (!segment.chord) {
            m_fullText += segment.text;
            continue;
        }
        for (const ChordSpan &span : chordSpans(segment.text)) {
            QTextLayout::FormatRange range;
            // The range starts where the text ends now, so it must be taken before the span is
            // appended. Ranges come out in order and do not overlap.
            range.start = static_cast<int>(m_fullText.size());
            range.length = static_cast<int>(span.text.size());
            range.format.setProperty(kChordProperty, true);
            if (span.accidental) {
                range.format.setProperty(kSignProperty, true);
                QFont sign(m_options.font);
                sign.setFamilies({m_options.symbolFamily});
                // QFont rejects pixel sizes below 1. A size of 14 with factor 1.3 gives 18.2, so
                // 18.
                sign.setPixelSize(
                    std::max(1, static_cast<int>(std::lround(size * span.sizeFactor))));
                range.format.setFont(sign);
            }
            m_formats.append(range);
            m_fullText += span.text;
        }
    }
}

std::unique_ptr<ChordTextLayout::Built>
ChordTextLayout::build(const QString &text, const QList<QTextLayout::FormatRange> &formats,
                       int lineLimit) const
{
    auto built = std::make_unique<Built>();
    built->text = text;
    built->formats = formats;
    QTextLayout &layout = built->layout;
    layout.setText(text);
    layout.setFont(m_options.font);
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(m_options.width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                           : QTextOption::NoWrap);
    option.setAlignment(m_options.alignment);
    layout.setTextOption(option);
    // Keeps the shaped glyphs after endLayout() for draw() to fetch.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    // A line's width has to be set before the next line is created, since it decides where that
    // one starts. An invalid line means the text is used up.
    while (true) {
        if (lineLimit > 0 && built->lines == lineLimit) {
            QTextLine extra = layout.createLine();
            if (extra.isValid()) {
                // Laid out but never shown.
                extra.setLineWidth(m_options.width > 0 ? m_options.width : 1e6);
                built->cut = true;
            }
            break;
        }
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_options.width > 0 ? m_options.width : 1e6);
        // Every line is as high as the text font's, whatever its signs need.
        const double top = built->lines * m_lineHeight;
        // Puts the baseline at top + m_ascent: with a text ascent of 15 and a line whose large
        // sign needs 19, the line starts 4 above `top`.
        line.setPosition(QPointF(0, top + m_ascent - line.ascent()));
        ++built->lines;
    }
    layout.endLayout();
    return built;
}

QString ChordTextLayout::text() const
{
    return m_built->text;
}

int ChordTextLayout::lineCount() const
{
    return m_built->lines;
}

QPair<int, int> ChordTextLayout::lineRange(int i) const
{
    const QTextLine line = m_built->layout.lineAt(i);
    return {line.textStart(), line.textLength()};
}

QSizeF ChordTextLayout::size() const
{
    double width = 0;
    for (int i = 0; i < m_built->lines; ++i)
        width = std::max(width, m_built->layout.lineAt(i).naturalTextWidth());
    return {std::ceil(width), m_built->lines * m_lineHeight};
}

void ChordTextLayout::draw(QPainter *painter, const QColor &color, const QColor &chordColor) const
{
    const QTextLayout &layout = m_built->layout;
    const double size =
        m_options.font.pixelSize() > 0 ? m_options.font.pixelSize() : m_options.font.pointSizeF();
    const double raise = size / 10;
    // Pieces between format boundaries: plain text, chord text and signs.
    QList<int> cuts{0, static_cast<int>(m_built->text.size())};
    for (const auto &range : m_built->formats)
        cuts << range.start << range.start + range.length;
    // Sorted and without repeats, neighbours in `cuts` bound one piece: a chord range from 4 to 6
    // in 10 characters gives 0, 4, 6, 10. A line from 3 to 7 then draws 3 to 4, 4 to 6 and 6 to 7.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    auto formatAt = [this](int position) -> const QTextCharFormat * {
        for (const auto &range : m_built->formats)
            if (position >= range.start && position < range.start + range.length)
                return &range.format;
        return nullptr;
    };
    for (int i = 0; i < m_built->lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        const int lineStart = line.textStart();
        const int lineEnd = lineStart + line.textLength();
        for (qsizetype c = 0; c + 1 < cuts.size(); ++c) {
            const int from = std::max(cuts[c], lineStart);
            const int to = std::min(cuts[c + 1], lineEnd);
            if (from >= to)
                continue;
            const QTextCharFormat *format = formatAt(from);
            const bool chord = format && format->property(kChordProperty).toBool();
            const bool sign = format && format->property(kSignProperty).toBool();
            painter->setPen(chord ? chordColor : color);
            // The runs already carry the line's position, so the offset is just the raise,
            // negative because y grows downwards: 2 up for a size of 20.
            for (const QGlyphRun &run : line.glyphRuns(from, to - from))
                painter->drawGlyphRun(QPointF(0, sign ? -raise : 0), run);
        }
    }
}

} // namespace melodeck
