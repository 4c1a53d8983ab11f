/*
 * Cuts text greedily into rows of [start, end) offsets and spreads the chord boxes of one row so
 * that they do not overlap. The two steps share no state: the rows are cut first, then the chords
 * of each row are resolved by themselves.
 */
#include "features/song_export/layout/pdf_line_ranges.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

namespace {

constexpr QChar pdfSpace = u' ';

bool hasPdfChordAnchoredAt(const QList<int> &anchorOffsets, int offset)
{
    return std::find(anchorOffsets.begin(), anchorOffsets.end(), offset) != anchorOffsets.end();
}

// Just after the first space from `from + 1` on, or the text's end.
int nextPdfWrapBoundary(const QString &text, int from)
{
    const qsizetype space = text.indexOf(pdfSpace, from + 1);
    return space < 0 ? int(text.size()) : int(space) + 1;
}

} // namespace

QList<PdfLineRange> splitPdfLineRanges(const QList<int> &anchorOffsets, const PdfTextStyle &style,
                                       const QString &text, double width,
                                       const PdfTextMeasurer &measurer)
{
    const int length = int(text.size());
    if (length == 0)
        return {{0, 0}};
    if (!(width > 0) || !std::isfinite(width))
        return {{0, length}};
    QList<PdfLineRange> ranges;
    int i = 0;
    while (i < length) {
        while (i < length && text.at(i) == pdfSpace && !hasPdfChordAnchoredAt(anchorOffsets, i))
            ++i;
        if (i >= length)
            break;
        const int start = i;
        int end = start;
        // Adds one word at a time. The first word is taken whatever its width, since end is still
        // start, so each row moves forward. With room for "ab" only, "ab cd" gives {0, 3} and {3,
        // 5}: the space is in the range but not in the measured width.
        while (true) {
            const int boundary = nextPdfWrapBoundary(text, end);
            const QString candidate = trimmedEnd(text.mid(start, boundary - start));
            const double candidateWidth =
                candidate.isEmpty() ? 0.0 : measurer.width(candidate, style);
            if (candidateWidth > width && end != start)
                break;
            end = boundary;
            if (boundary == length)
                break;
        }
        ranges.append({start, end});
        i = end;
    }
    // A text of unanchored spaces still gives one row, as callers count on at least one.
    if (ranges.isEmpty())
        return {{0, length}};
    return ranges;
}

QList<double> resolvePdfChordLefts(const QList<PdfChordBox> &boxes, double width)
{
    QList<double> lefts;
    lefts.reserve(boxes.size());
    // Boxes must come from left to right. With a width of 100 and 30-wide boxes wanted at 60 and
    // 65, the loop gives 60 and 100; the overflow of 30 then moves them to 30 and 70.
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        double left = std::clamp(boxes[i].idealLeft, 0.0, std::max(0.0, width - boxes[i].width));
        if (i > 0)
            left = std::max(left, lefts[i - 1] + boxes[i - 1].width + 10.0);
        lefts.append(left);
    }
    if (lefts.isEmpty())
        return lefts;
    const double overflow = lefts.last() + boxes.last().width - width;
    if (overflow > 0)
        for (double &left : lefts)
            left -= overflow;
    // A row too wide to fit starts at 0 and runs past the right edge instead.
    if (lefts.first() < 0) {
        const double shift = -lefts.first();
        for (double &left : lefts)
            left += shift;
    }
    return lefts;
}

} // namespace melodeck
