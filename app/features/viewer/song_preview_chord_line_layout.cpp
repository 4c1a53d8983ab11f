/*
 * Turns one song line into painted rows, each a strip of chords over its lyric text. The layout
 * engine first wraps the line; build then adds up the height of the rows, works out where each
 * chord would like to stand, lets resolveChordLayout push the chords apart, and stores the
 * positions. Left-to-right lyrics are measured once and their carets computed from those advances,
 * while other lines ask the measurer for each caret. hitRegions later derives the tap areas from
 * the stored rows, so they follow what is painted.
 */
#include "features/viewer/song_preview_chord_line_layout.h"

#include "features/viewer/song_preview_layout_engine.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

// The caret x of an offset in a left-to-right row laid out alone at the width.
qreal caretFromAdvances(const PreviewLineAdvances &advances, const PreviewVisualLine &row,
                        int offset, PreviewTextAlign align, qreal width)
{
    const qreal prefix = advances.span(row.startOffset, row.startOffset + offset);
    // The free space beside the row. It is negative when the row is wider than the width, for
    // instance through a trailing space, and the caret then moves left by the same amount.
    const qreal lead = std::max<qreal>(width, 0) -
                       advances.span(row.startOffset, row.startOffset + int(row.text.size()));
    if (align == PreviewTextAlign::center)
        return lead / 2 + prefix;
    if (align == PreviewTextAlign::right || align == PreviewTextAlign::end)
        return lead + prefix;
    return prefix;
}

} // namespace

qreal SongPreviewChordLineLayout::chordRowHeight(const TextStyle &chordStyle)
{
    // A size or line height of 0 or less counts as unset. With both unset the row is 14 * 1.2 + 4
    // = 20.8 high.
    const qreal size = chordStyle.size > 0 ? chordStyle.size : 14;
    const qreal lineHeight = chordStyle.lineHeight > 0 ? chordStyle.lineHeight : 1.2;
    return size * lineHeight + 4;
}

// Places chords from left to right, then moves the whole row back if it runs over the right edge.
// The chords must come in reading order, since each is checked against the one before it. At width
// 100, two chords 30 wide with ideal lefts 70 and 70 first get 70 and 110; the row ends at 140, so
// both move back by 40 to 30 and 70, and shift is -40.
ChordRowPlacement
SongPreviewChordLineLayout::resolveChordLayout(const QList<QPair<qreal, qreal>> &chords,
                                               qreal width)
{
    ChordRowPlacement placement;
    if (chords.isEmpty())
        return placement;
    for (qsizetype i = 0; i < chords.size(); ++i) {
        const auto [ideal, chordWidth] = chords.at(i);
        // The inner max keeps the upper bound at 0 or more for a chord wider than the row, as
        // std::clamp needs its bounds in order.
        qreal left = std::clamp(ideal, qreal(0), std::max(width - chordWidth, qreal(0)));
        if (i > 0) {
            left = std::max(left, placement.lefts.last() + chords.at(i - 1).second +
                                      SongPreviewLayoutEngine::chordGap);
        }
        placement.lefts.append(left);
    }
    const qreal overflow = placement.lefts.last() + chords.last().second - width;
    if (overflow > 0) {
        for (qreal &left : placement.lefts)
            left -= overflow;
        placement.shift = -overflow;
    }
    // When the chords need more than the width, the left edge wins and the row runs over on the
    // right. Two chords 30 wide at width 50 end at 0 and 40.
    if (placement.lefts.first() < 0) {
        const qreal back = -placement.lefts.first();
        for (qreal &left : placement.lefts)
            left += back;
        placement.shift += back;
    }
    return placement;
}

// Moves the chords as one block, keeping their distances as long as the block fits. At width 200,
// lefts 0 and 40 with widths of 30 form a block of 70; centred, the free 130 gives lefts 65 and
// 105. Both lists must have the same length.
QList<qreal> SongPreviewChordLineLayout::alignChordOnlyRuns(const QList<qreal> &lefts,
                                                            const QList<qreal> &widths, qreal width,
                                                            PreviewTextAlign align,
                                                            Qt::LayoutDirection direction)
{
    if (lefts.isEmpty())
        return lefts;
    const qreal blockLeft = *std::min_element(lefts.cbegin(), lefts.cend());
    qreal blockRight = blockLeft;
    for (qsizetype i = 0; i < lefts.size(); ++i)
        blockRight = std::max(blockRight, lefts.at(i) + widths.at(i));
    const qreal free = width - (blockRight - blockLeft);
    qreal offset = 0;
    if (align == PreviewTextAlign::center)
        offset = free / 2;
    else if (align == PreviewTextAlign::right ||
             (align == PreviewTextAlign::end && direction != Qt::RightToLeft))
        offset = free;
    // A block wider than the width has negative free space, and this starts it at 0 instead.
    offset = std::clamp(offset, qreal(0), std::max(width, qreal(0)));
    QList<qreal> result;
    for (qsizetype i = 0; i < lefts.size(); ++i) {
        result.append(std::clamp(offset - blockLeft + lefts.at(i), qreal(0),
                                 std::max(width - widths.at(i), qreal(0))));
    }
    return result;
}

SongPreviewChordLineLayout SongPreviewChordLineLayout::build(
    const QString &text, const QList<PreviewChordAnchor> &anchors, const TextStyle &lyricStyle,
    const TextStyle &chordStyle, PreviewTextAlign align, PreviewLineType lineType,
    Qt::LayoutDirection direction, qreal width, const PreviewTextMeasurer &measurer)
{
    SongPreviewChordLineLayout layout;
    layout.m_width = width;
    layout.m_chordRowHeight = chordRowHeight(chordStyle);
    const qreal h = layout.m_chordRowHeight;
    const PreviewLine line{text, lineType, anchors};
    // A left-to-right line is measured once; rows and carets are read from its advances.
    const bool measured = direction == Qt::LeftToRight && lineType == PreviewLineType::lyrics;
    // For a line that isn't measured the advances cover an empty text, so rowWidth and
    // caretFromAdvances may be used only behind the measured check.
    const PreviewLineAdvances advances(measurer, measured ? text : QString(), lyricStyle);
    const PreviewLaidOutLine laidOut = SongPreviewLayoutEngine(measurer).layoutLine(
        chordStyle, line, lyricStyle, align, direction, width, measured ? &advances : nullptr);
    const auto rowWidth = [&advances](const PreviewVisualLine &row) {
        return advances.span(row.startOffset, row.startOffset + int(row.text.size()));
    };

    // The total height first: chords are kept inside it.
    QList<qreal> textHeights;
    for (const PreviewVisualLine &row : laidOut.visualLines) {
        qreal textHeight = 0;
        if (row.showsText) {
            // A row that fits is one line high; only longer ones need the wrapping layout.
            textHeight = measured && !row.text.isEmpty() && width > 0 && rowWidth(row) <= width
                             ? measurer.lineHeight(row.text, lyricStyle)
                             : measurer.height(row.text, lyricStyle, align, direction, width);
        }
        textHeights.append(textHeight);
        layout.m_totalHeight += h + textHeight;
    }

    qreal y = 0;
    for (qsizetype r = 0; r < laidOut.visualLines.size(); ++r) {
        const PreviewVisualLine &row = laidOut.visualLines.at(r);
        QList<PreviewChordAnchor> sorted = row.anchors;
        // Offset order is what resolveChordLayout relies on; chords on the same letter keep the
        // order of their chordIndex.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
            return a.offset != b.offset ? a.offset < b.offset : a.chordIndex < b.chordIndex;
        });
        QList<ChordRun> runs;
        QList<QPair<qreal, qreal>> ideals;
        QList<qreal> tops;
        for (const PreviewChordAnchor &anchor : std::as_const(sorted)) {
            ChordRun run = ChordRun::build(anchor.chord, chordStyle, direction, measurer);
            // Anchors count from the start of the line, rows from their own first letter.
            const int offset = std::clamp(anchor.offset - row.startOffset, 0, int(row.text.size()));
            // In a chord-only row each chord keeps 0 as its ideal, so resolveChordLayout strings
            // them together with just the gap between them.
            qreal x = 0;
            // Justified text stretches its spaces, which plain advances don't show, so it goes to
            // the measurer.
            if (row.showsText && measured && align != PreviewTextAlign::justify) {
                x = caretFromAdvances(advances, row, offset, align, width);
            } else if (row.showsText) {
                x = measurer.caretX(row.text, offset, lyricStyle, align, direction, width);
            }
            const qreal ideal = std::clamp(
                x, qreal(0), std::clamp(width - run.width, qreal(0), std::max(width, qreal(0))));
            // The chord's bottom stands 1 above the text. With a row 20.8 high and a chord 16
            // high, the first row's chord starts at 3.8.
            tops.append(std::clamp(y + h - run.height - 1, qreal(0),
                                   std::max(layout.m_totalHeight - run.height, qreal(0))));
            ideals.append({ideal, run.width});
            runs.append(std::move(run));
        }
        ChordRowPlacement placement = resolveChordLayout(ideals, width);
        if (!row.showsText) {
            QList<qreal> widths;
            for (const ChordRun &run : std::as_const(runs))
                widths.append(run.width);
            placement.lefts = alignChordOnlyRuns(placement.lefts, widths, width, align, direction);
        }
        PaintedVisualLine painted;
        painted.top = y;
        painted.showsText = row.showsText;
        painted.text = row.text;
        painted.textHeight = textHeights.at(r);
        // The text takes the same shift as its chords; otherwise a row moved back from the right
        // edge would leave its chords over the wrong syllables.
        painted.textOrigin = QPointF(placement.shift, y + h);
        // runs, lefts, tops and sorted share one index, so none of them may be reordered or
        // filtered alone.
        for (qsizetype i = 0; i < runs.size(); ++i) {
            painted.chords.append(
                {runs.at(i), QPointF(placement.lefts.at(i), tops.at(i)), sorted.at(i).chordIndex});
        }
        layout.m_rows.append(std::move(painted));
        y += h + textHeights.at(r);
    }
    return layout;
}

// Widens each chord by 8 on both sides, but no further than halfway to its neighbour. Chords at 0
// to 30 and 40 to 70 meet at 35, so a tap between them belongs to one chord. The regions cover the
// chord strip, not the lyric below it.
QList<ChordHitRegion> SongPreviewChordLineLayout::hitRegions() const
{
    QList<ChordHitRegion> regions;
    for (const PaintedVisualLine &row : m_rows) {
        const QList<PositionedChord> &chords = row.chords;
        for (qsizetype i = 0; i < chords.size(); ++i) {
            const qreal x = chords.at(i).topLeft.x();
            const qreal w = chords.at(i).run.width;
            qreal leftLimit = 0;
            if (i > 0) {
                const PositionedChord &previous = chords.at(i - 1);
                leftLimit = (previous.topLeft.x() + previous.run.width + x) / 2;
            }
            qreal rightLimit = m_width;
            if (i + 1 < chords.size())
                rightLimit = (x + w + chords.at(i + 1).topLeft.x()) / 2;
            const qreal left = std::max(x - 8, leftLimit);
            const qreal right = std::min(x + w + 8, rightLimit);
            regions.append(
                {chords.at(i).run.text,
                 QRectF(QPointF(left, row.top), QPointF(right, row.top + m_chordRowHeight)),
                 chords.at(i).chordIndex});
        }
    }
    return regions;
}

} // namespace melodeck
