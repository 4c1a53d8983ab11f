/*
 * Lays out and paints one lyric line with its chords as a Qt Quick item. Every input setter, and a
 * change of width, ends in relayout, which builds a new layout, sets the implicit height from it
 * and schedules a repaint. Painting and tap areas both read that stored layout, so they agree on
 * where a chord is. Measuring and drawing take their fonts and metrics from the same shared
 * measurer, which keeps the drawn text in line with the computed positions.
 */
#include "features/viewer/song_preview_chord_line.h"

#include "features/viewer/qt_preview_text_measurer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace melodeck {

namespace {

const QtPreviewTextMeasurer::Metrics &metricsOf(const TextStyle &style)
{
    return QtPreviewTextMeasurer::instance().metricsFor(style);
}

// Draws one line of text in a box of the style's line height, glyphs centred in it.
void drawRun(QPainter *painter, const QString &text, const TextStyle &style, QPointF topLeft)
{
    const QtPreviewTextMeasurer::Metrics &measured = metricsOf(style);
    const QFontMetricsF &metrics = measured.metrics;
    // drawText expects the baseline, not the top. With a line box of 30, an ascent of 16 and a
    // descent of 4, text at top 100 gets (30 - 20) / 2 = 5 of space above it and its baseline at
    // 100 + 5 + 16 = 121.
    const qreal baseline = topLeft.y() +
                           (measured.lineBox - metrics.ascent() - metrics.descent()) / 2 +
                           metrics.ascent();
    painter->setFont(measured.font);
    painter->setPen(style.color.isValid() ? style.color : QColor(Qt::white));
    painter->drawText(QPointF(topLeft.x(), baseline), text);
}

// Qt mirrors left and right for right-to-left text. AlignAbsolute keeps "right" on the right side,
// while "end" uses AlignTrailing and may move. "left" and "start" give the same result.
Qt::Alignment qtAlignment(PreviewTextAlign align)
{
    switch (align) {
    case PreviewTextAlign::right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case PreviewTextAlign::center:
        return Qt::AlignHCenter;
    case PreviewTextAlign::justify:
        return Qt::AlignJustify;
    case PreviewTextAlign::end:
        return Qt::AlignTrailing;
    case PreviewTextAlign::left:
    case PreviewTextAlign::start:
        break;
    }
    return Qt::AlignLeft;
}

void drawWrapped(QPainter *painter, const QString &text, const TextStyle &style,
                 PreviewTextAlign align, QPointF origin, qreal width)
{
    const QtPreviewTextMeasurer::Metrics &measured = metricsOf(style);
    const QFontMetricsF &metrics = measured.metrics;
    const qreal box = measured.lineBox;
    // Only left alignment can take this short way, as its text starts at the origin; the others
    // need the layout to place even a single line within the width.
    if (align == PreviewTextAlign::left && metrics.horizontalAdvance(text) <= width) {
        // One line: no wrapping layout needed.
        drawRun(painter, text, style, origin);
        return;
    }
    QTextLayout layout(text, measured.font);
    QTextOption option(qtAlignment(align));
    // Breaks between words where possible, but splits a word that is wider than the line instead
    // of letting it run out.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // createLine returns an invalid line once the text is used up. Each line needs its width
    // before the next is created, because the width decides where the next one starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Lines advance by the style's line box, not by the height Qt gives them, to match
        // drawRun. With a box of 30 and glyphs 20 high, lines are placed at 5, 35 and 65.
        line.setPosition(QPointF(0, y + (box - metrics.ascent() - metrics.descent()) / 2));
        y += box;
    }
    layout.endLayout();
    painter->setPen(style.color.isValid() ? style.color : QColor(Qt::white));
    layout.draw(painter, origin);
}

} // namespace

SongPreviewChordLine::SongPreviewChordLine(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// The setters store the value before relayout, which reads the fields, and emit inputsChanged
// last. Except for the anchors, an unchanged value returns early and saves a layout.
void SongPreviewChordLine::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::setAnchors(const QVariantList &anchors)
{
    // The list is kept as given for reading the property back, next to the typed anchors the
    // layout needs. There is no comparison with the old list, so each assignment lays the line out
    // again.
    m_anchorList = anchors;
    m_anchors.clear();
    for (const QVariant &value : anchors) {
        // A missing key reads as 0 or an empty string, since an invalid QVariant converts to
        // those.
        const QVariantMap map = value.toMap();
        PreviewChordAnchor anchor;
        anchor.offset = map.value(QStringLiteral("offset")).toInt();
        anchor.chordIndex = map.value(QStringLiteral("chordIndex")).toInt();
        anchor.chord = map.value(QStringLiteral("chord")).toString();
        anchor.placement = PreviewChordPlacement(map.value(QStringLiteral("placement")).toInt());
        m_anchors.append(anchor);
    }
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::setLyricStyle(const TextStyle &style)
{
    if (style == m_lyricStyle)
        return;
    m_lyricStyle = style;
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::setChordStyle(const TextStyle &style)
{
    if (style == m_chordStyle)
        return;
    m_chordStyle = style;
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::setTextAlign(int align)
{
    if (align == int(m_align))
        return;
    // Out-of-range numbers are pulled to the nearest valid one before the cast: 9 becomes 5 and -3
    // becomes 0.
    m_align = PreviewTextAlign(std::clamp(align, 0, int(PreviewTextAlign::end)));
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::setLineType(int type)
{
    if (type == int(m_lineType))
        return;
    // Any number other than the chords-only one is taken as lyrics, so the property may read back
    // differently from what was written.
    m_lineType = type == int(PreviewLineType::chordsOnly) ? PreviewLineType::chordsOnly
                                                          : PreviewLineType::lyrics;
    relayout();
    emit inputsChanged();
}

void SongPreviewChordLine::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Wrapping depends on the width alone. Height changes are left out because the implicit height
    // set by relayout can itself cause one, which would lay the line out again for nothing.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void SongPreviewChordLine::relayout()
{
    // Uses the current width, with 0 standing in for one that is not finite. The new layout is
    // stored before layoutChanged is sent, so listeners that read hitRegions get the new areas.
    const qreal w = width();
    m_layout = SongPreviewChordLineLayout::build(
        m_text, m_anchors, m_lyricStyle, m_chordStyle, m_align, m_lineType, Qt::LeftToRight,
        std::isfinite(w) ? w : 0, QtPreviewTextMeasurer::instance());
    setImplicitHeight(m_layout.totalHeight());
    emit layoutChanged();
    update();
}

QVariantList SongPreviewChordLine::hitRegions() const
{
    QVariantList list;
    for (const ChordHitRegion &region : m_layout.hitRegions()) {
        list.append(QVariantMap{{QStringLiteral("chord"), region.chord},
                                {QStringLiteral("x"), region.rect.x()},
                                {QStringLiteral("y"), region.rect.y()},
                                {QStringLiteral("width"), region.rect.width()},
                                {QStringLiteral("height"), region.rect.height()},
                                {QStringLiteral("sequenceIndex"), region.sequenceIndex}});
    }
    return list;
}

void SongPreviewChordLine::paint(QPainter *painter)
{
    paintLayout(painter, m_layout, m_lyricStyle, m_align);
}

// Takes all it needs as arguments and uses no item, which is what allows painting off screen.
// Chord styles come with the runs in the layout, so only the lyric style is passed.
void SongPreviewChordLine::paintLayout(QPainter *painter, const SongPreviewChordLineLayout &layout,
                                       const TextStyle &lyricStyle, PreviewTextAlign align)
{
    // Rows outside the painted area are not drawn: shaping their text is the dear part.
    QRectF visible;
    // The area must be in the same coordinates as the rows. Without a clip the device size is
    // mapped back through the transform: at a scale of 2, a device of 800 by 600 shows 400 by 300.
    if (painter->hasClipping())
        visible = painter->clipBoundingRect();
    else if (painter->device())
        visible = painter->transform().inverted().mapRect(
            QRectF(0, 0, painter->device()->width(), painter->device()->height()));
    for (const PaintedVisualLine &row : layout.rows()) {
        const qreal bottom = row.top + layout.rowHeight() + row.textHeight;
        // If no area could be found, the rectangle is null and every row is drawn. Rows that just
        // touch the edge are drawn too.
        if (!visible.isNull() && (bottom < visible.top() || row.top > visible.bottom()))
            continue;
        for (const PositionedChord &chord : row.chords) {
            const ChordRun &run = chord.run;
            // A chord of one ordinary part is drawn in one go with the style of the run; the
            // others go part by part, as accidentals may have their own style and height.
            if (run.parts.size() == 1 && !run.parts.first().isAccidental) {
                drawRun(painter, run.text, run.style, chord.topLeft);
                continue;
            }
            qreal x = chord.topLeft.x();
            for (const ChordRunPart &part : run.parts) {
                // A positive verticalOffset moves the part down. x advances by the widths stored
                // in the layout: parts 10 and 6 wide from x 50 are drawn at 50 and 60.
                drawRun(painter, part.text, part.style,
                        QPointF(x, chord.topLeft.y() + part.verticalOffset));
                x += part.width;
            }
        }
        // The text wraps at the width the layout was built for, so its lines fit the space
        // reserved for the row.
        if (row.showsText && !row.text.isEmpty())
            drawWrapped(painter, row.text, lyricStyle, align, row.textOrigin, layout.width());
    }
}

} // namespace melodeck
