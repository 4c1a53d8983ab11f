#pragma once

#include "features/chords/preview_line.h"
#include "features/viewer/chord_run.h"

#include <QPointF>
#include <QRectF>

namespace melodeck {

struct PositionedChord
{
    ChordRun run;
    QPointF topLeft;
    int chordIndex = 0;
};

// One row as painted: chords over the row's lyric text (none for a chord-only row).
struct PaintedVisualLine
{
    qreal top = 0;
    QList<PositionedChord> chords;
    bool showsText = true;
    QString text;
    qreal textHeight = 0;
    QPointF textOrigin;
};

struct ChordHitRegion
{
    QString chord;
    QRectF rect;
    int sequenceIndex = 0;
};

struct ChordRowPlacement
{
    QList<qreal> lefts;
    qreal shift = 0;
};

// Wraps a song line for a width and places its chords and text: the geometry both
// painting and the tap regions use.
class SongPreviewChordLineLayout
{
public:
    static SongPreviewChordLineLayout build(const QString &text,
                                            const QList<PreviewChordAnchor> &anchors,
                                            const TextStyle &lyricStyle,
                                            const TextStyle &chordStyle, PreviewTextAlign align,
                                            PreviewLineType lineType, Qt::LayoutDirection direction,
                                            qreal width, const PreviewTextMeasurer &measurer);

    // Lefts for chords of one row given their ideal lefts and widths.
    static ChordRowPlacement resolveChordLayout(const QList<QPair<qreal, qreal>> &chords,
                                                qreal width);
    static QList<qreal> alignChordOnlyRuns(const QList<qreal> &lefts, const QList<qreal> &widths,
                                           qreal width, PreviewTextAlign align,
                                           Qt::LayoutDirection direction);
    static qreal chordRowHeight(const TextStyle &chordStyle);

    qreal width() const { return m_width; }
    qreal totalHeight() const { return m_totalHeight; }
    qreal rowHeight() const { return m_chordRowHeight; }
    const QList<PaintedVisualLine> &rows() const { return m_rows; }
    QList<ChordHitRegion> hitRegions() const;

private:
    qreal m_width = 0;
    qreal m_totalHeight = 0;
    qreal m_chordRowHeight = 0;
    QList<PaintedVisualLine> m_rows;
};

} // namespace melodeck
