/*
 * Breaks a lyric line into rows and hands each chord anchor to the row that holds its letter.
 * Start-aligned lines are filled word by word, and a word is accepted only while both the text and
 * the chords above it fit; other alignments take their breaks from the text measurer. Chord-only
 * lines become one row without text, and blank lines give no rows. A Context carries the inputs of
 * one call through the private methods, so the engine itself holds nothing but the measurer.
 */
#include "features/viewer/song_preview_layout_engine.h"

#include "features/chords/song_preview_parser.h"
#include "features/viewer/chord_run.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

// Holds references to the arguments of layoutLine, so it must not outlive that call.
struct SongPreviewLayoutEngine::Context
{
    const TextStyle &chordStyle;
    const PreviewLine &line;
    const TextStyle &lyricStyle;
    PreviewTextAlign align;
    Qt::LayoutDirection direction;
    qreal width;
    // A start-aligned left-to-right line's advances, measured once; none otherwise.
    const PreviewLineAdvances *advances;
    // The width of each of the line's chords, in the order of its anchors.
    QList<qreal> chordWidths;

    const QString &text() const { return line.text; }
    // The width of text[start, end) on one line.
    qreal span(int start, int end) const { return advances->span(start, end); }
    bool hasChordAnchoredAt(int offset) const
    {
        return std::any_of(line.anchors.cbegin(), line.anchors.cend(),
                           [offset](const PreviewChordAnchor &a) { return a.offset == offset; });
    }
};

namespace {

// The result is a view into the given text and is valid only as long as that text.
QStringView trimRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && SongPreviewParser::isWhitespace(text.at(end - 1)))
        --end;
    return text.first(end);
}

int wordCount(QStringView text)
{
    int count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = SongPreviewParser::isWhitespace(c);
        if (!space && !inWord)
            ++count;
        inWord = !space;
    }
    return count;
}

// Just after the last space inside the row (start, end - 1], if any.
std::optional<int> afterPreviousSpace(const QString &text, int start, int end)
{
    // The search starts one letter before the end, so the space that closes the row isn't found
    // again. For "one two " with start 0 and end 8 the result is 4, and a result is always greater
    // than start, so the row before it is never empty.
    for (int d = end - 1; d > start; --d) {
        if (text.at(d - 1) == u' ')
            return d;
    }
    return std::nullopt;
}

} // namespace

SongPreviewLayoutEngine::SongPreviewLayoutEngine(const PreviewTextMeasurer &measurer)
    : m_measurer(measurer)
{
}

PreviewLaidOutLine
SongPreviewLayoutEngine::layoutLine(const TextStyle &chordStyle, const PreviewLine &line,
                                    const TextStyle &lyricStyle, PreviewTextAlign align,
                                    Qt::LayoutDirection direction, qreal maxWidth) const
{
    if (direction != Qt::LeftToRight || line.type != PreviewLineType::lyrics)
        return layoutLine(chordStyle, line, lyricStyle, align, direction, maxWidth, nullptr);
    const PreviewLineAdvances advances(m_measurer, line.text, lyricStyle);
    return layoutLine(chordStyle, line, lyricStyle, align, direction, maxWidth, &advances);
}

// The advances must belong to this line's text and lyric style. They are dropped for a
// right-to-left line, which is then measured piece by piece.
PreviewLaidOutLine
SongPreviewLayoutEngine::layoutLine(const TextStyle &chordStyle, const PreviewLine &line,
                                    const TextStyle &lyricStyle, PreviewTextAlign align,
                                    Qt::LayoutDirection direction, qreal maxWidth,
                                    const PreviewLineAdvances *advances) const
{
    PreviewLaidOutLine result;
    if (line.type == PreviewLineType::blank)
        return result;
    if (line.type == PreviewLineType::chordsOnly) {
        result.visualLines.append({0, line.text, false, line.anchors});
        return result;
    }
    Context context{chordStyle,
                    line,
                    lyricStyle,
                    align,
                    direction,
                    maxWidth,
                    direction == Qt::LeftToRight ? advances : nullptr,
                    {}};
    // Only start-aligned rows check that their chords fit.
    for (const PreviewChordAnchor &anchor :
         isStartAligned(align) ? line.anchors : QList<PreviewChordAnchor>()) {
        // An empty chord still gets an entry of 0, because rangeChordsFit looks widths up by
        // anchor index.
        context.chordWidths.append(
            anchor.chord.isEmpty()
                ? 0
                : ChordRun::build(anchor.chord, chordStyle, direction, m_measurer).width);
    }
    const QList<Range> ranges = splitVisualRanges(context);
    for (qsizetype k = 0; k < ranges.size(); ++k) {
        const Range range = ranges.at(k);
        const bool last = k == ranges.size() - 1;
        PreviewVisualLine row{
            range.start, line.text.sliced(range.start, range.end - range.start), true, {}};
        for (const PreviewChordAnchor &anchor : line.anchors) {
            // A chord on a break belongs to the row that starts there. Only the last row also
            // takes the chord standing just after the final letter.
            if ((anchor.offset >= range.start && anchor.offset < range.end) ||
                (last && anchor.offset == range.end)) {
                row.anchors.append(anchor);
            }
        }
        result.visualLines.append(std::move(row));
    }
    return result;
}

// Trailing spaces don't count, so a word that fits exactly isn't pushed down by the space after
// it.
qreal SongPreviewLayoutEngine::trimmedWidth(const Context &context, int start, int end) const
{
    if (context.advances) {
        while (end > start && SongPreviewParser::isWhitespace(context.text().at(end - 1)))
            --end;
        return context.span(start, end);
    }
    const QStringView part = trimRight(QStringView(context.text()).sliced(start, end - start));
    return m_measurer.width(part.toString(), context.lyricStyle, context.direction);
}

QList<SongPreviewLayoutEngine::Range>
SongPreviewLayoutEngine::splitVisualRanges(const Context &context) const
{
    const QString &text = context.text();
    const int n = int(text.size());
    const qreal w = context.width;
    // An empty text still gets a row, which gives a chord at offset 0 a place to stand.
    if (n == 0)
        return {{0, 0}};
    // Written as a negation so that a NaN width also leaves the line unwrapped.
    if (!(w > 0) || std::isinf(w))
        return {{0, n}};
    if (!isStartAligned(context.align))
        return splitVisualRangesByPainter(context);

    QList<Range> ranges;
    int i = 0;
    while (i < n) {
        // Spaces at a row's start are left out of it, except one that carries a chord, which would
        // otherwise belong to no row.
        if (text.at(i) == u' ' && !context.hasChordAnchoredAt(i)) {
            ++i;
            continue;
        }
        int b = i;
        std::optional<int> rejected;
        while (b < n) {
            // Extends the candidate to just after the next space, or to the end of the text.
            int c = b + 1;
            while (c < n && text.at(c - 1) != u' ')
                ++c;
            const qreal width = trimmedWidth(context, i, c);
            // The first piece is taken whether it fits or not, so the loop moves on with each row;
            // the checks further down deal with one that is too wide.
            const bool accepted = (width <= w && rangeChordsFit(context, i, c)) || b == i;
            if (!accepted) {
                // Remembered only when the text had room and the chords were what failed.
                if (width <= w)
                    rejected = c;
                break;
            }
            b = c;
        }
        // A word pushed down by its chord takes the word before it along.
        if (rejected && wordCount(QStringView(text).sliced(b, *rejected - b)) <= 1)
            b = afterPreviousSpace(text, i, b).value_or(b);
        // A single word wider than the row is cut between letters.
        if (trimmedWidth(context, i, b) > w)
            b = fitCharacters(context, i);
        else if (!rangeChordsFit(context, i, b))
            b = afterPreviousSpace(text, i, b).value_or(b);
        ranges.append({i, b});
        i = b;
    }
    // Reached when the text is nothing but spaces without chords; the line then stays one row.
    if (ranges.isEmpty())
        return {{0, n}};
    return ranges;
}

QList<SongPreviewLayoutEngine::Range>
SongPreviewLayoutEngine::splitVisualRangesByPainter(const Context &context) const
{
    const int n = int(context.text().size());
    const QList<int> starts = m_measurer.lineStarts(
        context.text(), context.lyricStyle, context.align, context.direction, context.width);
    if (starts.size() < 2)
        return {{0, n}};
    QList<Range> ranges;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const int start = starts.at(k);
        const int end = k + 1 < starts.size() ? starts.at(k + 1) : n;
        // Equal starts would give an empty row, so they are skipped.
        if (start < end)
            ranges.append({start, end});
    }
    return ranges;
}

// Grows the piece one character at a time and stops at the first that is too wide. It returns at
// least start + 1, even if one letter is wider than the row, because an empty range would keep
// splitVisualRanges from ever ending. start must be below the text length.
int SongPreviewLayoutEngine::fitCharacters(const Context &context, int start) const
{
    const QString &text = context.text();
    const int n = int(text.size());
    int fitted = start;
    for (int e = start + 1; e <= n; ++e) {
        const qreal width = !context.advances
                                ? m_measurer.width(text.sliced(start, e - start),
                                                   context.lyricStyle, context.direction)
                                : context.span(start, e);
        if (width > context.width)
            break;
        fitted = e;
    }
    return std::clamp(fitted, start + 1, n);
}

// Tries the chords from left to right by the same pushing rule as resolveChordLayout, but answers
// false where that method would move the row back. At width 100, chords 40 wide at 0 and 20 end up
// at 0 and 50 and fit; a third of width 20 would start at 100 and doesn't.
bool SongPreviewLayoutEngine::rangeChordsFit(const Context &context, int start, int end) const
{
    // This must come before the loop, since chordWidths is empty for other alignments.
    if (!isStartAligned(context.align))
        return true;
    const QString &text = context.text();
    const int n = int(text.size());
    // (anchor, chord width) of the chords in the row, left to right.
    QList<std::pair<const PreviewChordAnchor *, qreal>> anchors;
    for (qsizetype k = 0; k < context.line.anchors.size(); ++k) {
        const PreviewChordAnchor &anchor = context.line.anchors.at(k);
        if ((anchor.offset >= start && anchor.offset < end) || (end == n && anchor.offset == end))
            anchors.append({&anchor, context.chordWidths.at(k)});
    }
    if (anchors.isEmpty())
        return true;
    std::stable_sort(anchors.begin(), anchors.end(), [](const auto &a, const auto &b) {
        return a.first->offset != b.first->offset ? a.first->offset < b.first->offset
                                                  : a.first->chordIndex < b.first->chordIndex;
    });
    const QStringView rowView = trimRight(QStringView(text).sliced(start, end - start));
    const QString row = !context.advances ? rowView.toString() : QString();
    const qreal w = context.width;
    std::optional<qreal> previousRight;
    for (const auto &[anchor, chordWidth] : anchors) {
        // Clamped to the trimmed row, so a chord on a trailing space stands at the end of the last
        // word.
        const int offset = std::clamp(anchor->offset - start, 0, int(rowView.size()));
        // Start-aligned: the caret stands where the row's text before it ends.
        const qreal x = !context.advances ? m_measurer.caretX(row, offset, context.lyricStyle,
                                                              context.align, context.direction, w)
                                          : context.span(start, start + offset);
        // A lone chord near the edge may slide left to fit. One wider than the row starts at 0 and
        // fails the check below.
        qreal left = std::clamp(x, qreal(0), std::clamp(w - chordWidth, qreal(0), w));
        if (previousRight)
            left = std::max(left, *previousRight + chordGap);
        const qreal right = left + chordWidth;
        if (right > w)
            return false;
        previousRight = right;
    }
    return true;
}

} // namespace melodeck
