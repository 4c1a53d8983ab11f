/*
 * Turns text and chords into blocks of runs placed relative to a block's top left. Both line paths
 * cut the text with splitPdfLineRanges(), then measure and align each row and add its runs; the
 * chord path also resolves where the chords of a row go. line() picks the path and adds the
 * spacing below. Text and chord lines take their height from the row count, not from the runs, so
 * a row with nothing to draw still takes its space.
 */
#include "features/song_export/layout/song_pdf_blocks.h"

#include "features/song_export/layout/pdf_line_ranges.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

void PdfBlock::append(const PdfBlock &other)
{
    // Placed before the height grows, as the old height is the offset of the new runs.
    place(other, 0, height);
    height += other.height;
}

void PdfBlock::place(const PdfBlock &other, double dx, double dy)
{
    for (PdfRun run : other.runs) {
        run.x += dx;
        run.y += dy;
        // The clip moves with its text; on a run without one this has no effect, as clipped()
        // looks at width and height only.
        run.clipX += dx;
        run.clipY += dy;
        runs.append(std::move(run));
    }
}

namespace {

// A run cut to its box only where it runs past it, so most runs print without a clip.
PdfRun boxedRun(const QString &text, const PdfTextStyle &style, double x, double y, double width,
                double boxTop, double boxWidth, double boxHeight)
{
    PdfRun run{text, style, x, y};
    // The 1e-9 keeps rounding in the sums from clipping a text that exactly fills its box.
    const bool inside = x >= 0 && x + width <= boxWidth + 1e-9 && y >= boxTop &&
                        y + style.rowHeight() <= boxTop + boxHeight + 1e-9;
    if (!inside) {
        run.clipY = boxTop;
        run.clipWidth = boxWidth;
        run.clipHeight = boxHeight;
    }
    return run;
}

} // namespace

QString upperCasedInPlace(const QString &text)
{
    QString upper = text;
    // Both halves of a surrogate pair stay as they are. QChar::toUpper() maps one unit to one, so
    // "ß" does not grow to "SS" and shift the offsets after it.
    for (QChar &c : upper)
        if (!c.isSurrogate())
            c = c.toUpper();
    return upper;
}

// Options and styles are copied; the measurer is only referenced and must outlive the builder.
SongPdfBlockBuilder::SongPdfBlockBuilder(const SongExportOptions &options,
                                         const SongPdfStyles &styles,
                                         const PdfTextMeasurer &measurer)
    : m_options(options), m_styles(styles), m_measurer(measurer)
{
}

double SongPdfBlockBuilder::chordRowHeight() const
{
    return m_styles.chord.size * 1.25 + 5;
}

double SongPdfBlockBuilder::positionedRowHeight() const
{
    return chordRowHeight() + m_options.fontSize * 1.28;
}

QString SongPdfBlockBuilder::lyricText(const QString &text) const
{
    return m_options.uppercaseLyrics ? upperCasedInPlace(text) : text;
}

PdfBlock SongPdfBlockBuilder::text(const QString &text, const PdfTextStyle &style,
                                   double width) const
{
    PdfBlock block;
    const QList<PdfLineRange> rows = splitPdfLineRanges({}, style, text, width, m_measurer);
    const double rowHeight = style.rowHeight();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString segment = trimmedEnd(text.mid(rows[i].start, rows[i].end - rows[i].start));
        const double top = double(i) * (rowHeight + style.lineSpacing);
        if (!segment.isEmpty()) {
            const double segmentWidth = m_measurer.width(segment, style);
            const double left = centered() ? std::max(0.0, (width - segmentWidth) / 2) : 0.0;
            block.runs.append(
                boxedRun(segment, style, left, top, segmentWidth, top, width, rowHeight));
        }
    }
    // Spacing goes between rows only: three rows of size 12 with a spacing of 2 take 3 * 15.36 + 2
    // * 2 = 50.08. The splitter returns at least one row, so an empty text is one row high.
    block.height = double(rows.size()) * rowHeight + double(rows.size() - 1) * style.lineSpacing;
    return block;
}

PdfBlock SongPdfBlockBuilder::sectionTag(const QString &title, double width) const
{
    PdfBlock block = text(title, m_styles.sectionTag, width);
    block.height += 8;
    return block;
}

PdfBlock SongPdfBlockBuilder::line(const PreviewLine &line, bool chorus, double width) const
{
    if (line.type == PreviewLineType::blank)
        return PdfBlock::gap(m_options.fontSize * 0.8);
    PdfBlock block;
    if (m_options.showChords && !line.anchors.isEmpty() && line.type == PreviewLineType::lyrics) {
        block = positionedChordLine(lyricText(line.text), line.anchors, chorus, width);
    } else if (m_options.showChords && !line.anchors.isEmpty()) {
        // Outside lyrics the chords are printed side by side in their given order, in place of the
        // line's text, and their offsets are not used.
        QStringList chords;
        for (const PreviewChordAnchor &anchor : line.anchors)
            chords.append(anchor.chord);
        block = text(chords.join(u"   "_s), m_styles.chord, width);
    } else {
        block = text(lyricText(line.text), chorus ? m_styles.chorusLyric : m_styles.lyric, width);
    }
    block.height += m_options.lineExtra();
    return block;
}

PdfBlock SongPdfBlockBuilder::positionedChordLine(const QString &text,
                                                  const QList<PreviewChordAnchor> &anchors,
                                                  bool chorus, double width) const
{
    const double chordRow = chordRowHeight();
    const double rowHeight = positionedRowHeight();
    QList<PreviewChordAnchor> sorted = anchors;
    // resolvePdfChordLefts() needs the chords from left to right; chords at the same offset follow
    // their chordIndex.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.offset != b.offset ? a.offset < b.offset : a.chordIndex < b.chordIndex;
    });
    QList<int> offsets;
    for (const PreviewChordAnchor &anchor : sorted)
        offsets.append(anchor.offset);
    const PdfTextStyle &lyricStyle = chorus ? m_styles.chorusLyric : m_styles.lyric;
    // Wrapping measures the lyric style, as drawing does; both lyric styles share a size.
    const QList<PdfLineRange> ranges =
        splitPdfLineRanges(offsets, m_styles.lyric, text, width, m_measurer);
    const int length = int(text.size());

    PdfBlock block;
    for (qsizetype r = 0; r < ranges.size(); ++r) {
        const PdfLineRange range = ranges[r];
        const double top = double(r) * rowHeight;
        const QString segment = trimmedEnd(text.mid(range.start, range.end - range.start));
        const double segmentWidth =
            segment.isEmpty() ? 0.0 : m_measurer.width(segment, m_styles.lyric);
        const double lyricLeft = centered() ? std::max(0.0, (width - segmentWidth) / 2) : 0.0;

        QList<PdfChordBox> boxes;
        QStringList chords;
        for (const PreviewChordAnchor &anchor : sorted) {
            // Ranges are half open: with rows {0, 3} and {3, 5}, a chord at 3 goes to the second
            // row.
            const int o = anchor.offset;
            // Chords at or past the end belong to the last visual line.
            const bool here =
                (range.start <= o && o < range.end) || (range.end == length && o >= range.end);
            if (!here)
                continue;
            // The offset is made relative to the row: 5 in a row from 3 measures the first 2
            // units. The clamp is needed because the segment lost its trailing spaces and can be
            // shorter than the range.
            const QString prefix =
                anchor.placement == PreviewChordPlacement::afterLyric
                    ? segment
                    : segment.left(std::clamp(o - range.start, 0, int(segment.size())));
            const double prefixWidth =
                prefix.isEmpty() ? 0.0 : m_measurer.width(prefix, m_styles.lyric);
            const double chordWidth = m_measurer.width(anchor.chord, m_styles.chord);
            // Held inside the width before resolving: in a row starting at 0 with a width of 200,
            // a prefix of 190 and a chord of 30 give 170.
            boxes.append(
                {lyricLeft + std::clamp(prefixWidth, 0.0, std::max(0.0, width - chordWidth)),
                 chordWidth});
            chords.append(anchor.chord);
        }
        const QList<double> lefts = resolvePdfChordLefts(boxes, width);
        // lefts, boxes and chords run in parallel, one entry for each chord of this row.
        for (qsizetype i = 0; i < lefts.size(); ++i)
            block.runs.append(boxedRun(chords[i], m_styles.chord, lefts[i], top, boxes[i].width,
                                       top, width, rowHeight));
        if (!segment.isEmpty())
            block.runs.append(boxedRun(segment, lyricStyle, lyricLeft, top + chordRow, segmentWidth,
                                       top, width, rowHeight));
    }
    block.height = double(ranges.size()) * rowHeight;
    return block;
}

} // namespace melodeck
