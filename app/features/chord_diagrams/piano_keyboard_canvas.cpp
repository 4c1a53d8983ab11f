/*
 * Paints a piano voicing and keeps the item's implicit size in step with it. Setters emit
 * changed() only for a real change, and the constructor connects that signal to refresh(), which
 * recomputes the size and schedules a repaint. Painting asks PianoDiagramGeometry for unscaled
 * shapes and lets the painter scale them.
 */
#include "features/chord_diagrams/piano_keyboard_canvas.h"

#include "features/chord_diagrams/diagram_contrast.h"
#include "features/chord_diagrams/piano_diagram_geometry.h"
#include "theme/app_fonts.h"

#include <QPainter>

namespace melodeck {

PianoKeyboardCanvas::PianoKeyboardCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PianoKeyboardCanvas::changed, this, &PianoKeyboardCanvas::refresh);
}

void PianoKeyboardCanvas::setVoicingValue(const QVariant &value)
{
    const PianoVoicing voicing = value.value<PianoVoicing>();
    // Without this test a binding that delivers an equal voicing would trigger a needless resize
    // and repaint.
    if (voicing.keys() == m_voicing.keys() && voicing.firstKey() == m_voicing.firstKey() &&
        voicing.lastKey() == m_voicing.lastKey() && voicing.rootPitch() == m_voicing.rootPitch())
        return;
    m_voicing = voicing;
    Q_EMIT changed();
}

void PianoKeyboardCanvas::setColor(const QColor &color)
{
    if (color != m_color) {
        m_color = color;
        Q_EMIT changed();
    }
}

void PianoKeyboardCanvas::setCompact(bool compact)
{
    if (compact != m_compact) {
        m_compact = compact;
        Q_EMIT changed();
    }
}

void PianoKeyboardCanvas::setDiagramScale(double scale)
{
    if (!qFuzzyCompare(scale, m_scale)) {
        m_scale = scale;
        Q_EMIT changed();
    }
}

void PianoKeyboardCanvas::refresh()
{
    // The scale affects compact size only; pianoNaturalSize() ignores it for a normal diagram, as
    // paint() does.
    const QSizeF size = pianoNaturalSize(whiteKeyCount(), m_compact, m_scale);
    setImplicitSize(size.width(), size.height());
    update();
}

void PianoKeyboardCanvas::paint(QPainter *painter)
{
    const double scale = m_compact ? m_scale : 1;
    // Also protects the division by scale below.
    if (m_voicing.keys().isEmpty() || scale <= 0 || width() <= 0)
        return;
    painter->save();
    painter->scale(scale, scale);
    const PianoDiagramGeometry g =
        PianoDiagramGeometry::make(m_voicing, m_compact, width() / scale);
    const QColor dark(0x22, 0x22, 0x28);
    const QColor markColor = diagramContrastColor(m_color);
    auto drawKey = [&](const PianoKeyShape &key) {
        const QColor fill = key.chordKey ? m_color
                            : key.black  ? QColor(0x1C, 0x1C, 0x22)
                                         : QColor(0xF4, 0xF4, 0xF6);
        painter->setPen(QPen(dark, 0.8));
        painter->setBrush(fill);
        painter->drawRoundedRect(key.rect, 3, 3);
        // Drops the outline pen so that the root dot is drawn as a plain filled circle.
        painter->setPen(Qt::NoPen);
        painter->setBrush(markColor);
        if (key.rootDot) {
            const double radius = m_compact ? 2 : 3;
            painter->drawEllipse(
                QPointF(key.rect.center().x(), key.rect.bottom() - (m_compact ? 8 : 13)), radius,
                radius);
        }
        if (key.lowest) {
            const double inset = key.rect.width() * 0.22;
            const double y = key.rect.bottom() - 5;
            painter->setPen(QPen(markColor, 2));
            painter->drawLine(QPointF(key.rect.left() + inset, y),
                              QPointF(key.rect.right() - inset, y));
        }
    };
    // White keys go first because the black ones overlap them.
    for (const PianoKeyShape &key : g.whiteKeys)
        drawKey(key);
    painter->save();
    // Cuts off the outer halves of black keys at the keyboard's edges. The inner save and restore
    // end the clip before the labels, which lie below keyHeight and would vanish.
    painter->setClipRect(QRectF(0, 0, width() / scale, g.keyHeight));
    for (const PianoKeyShape &key : g.blackKeys)
        drawKey(key);
    painter->restore();
    if (!m_compact) {
        QFont font(AppFonts::display());
        font.setPixelSize(11);
        painter->setFont(font);
        painter->setPen(QColor(0x9A, 0x9A, 0xA8));
        for (const PianoKeyShape &key : g.whiteKeys) {
            if (key.midi % 12 != 0)
                continue;
            const QRectF box(key.rect.center().x() - 20, g.keyHeight + 5, 40, 14);
            // MIDI 60 gives 60 / 12 - 1 = 4, so middle C is labelled C4.
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                              QStringLiteral("C") + QString::number(key.midi / 12 - 1));
        }
    }
    painter->restore();
}

} // namespace melodeck
