/*
 * Supplies an arpeggio to the shared fretboard item. QML writes a variant, which is unpacked and
 * handed to setArpeggio(); its contentChanged signal makes the base class resize and repaint.
 */
#pragma once

#include "features/chord_diagrams/guitar_canvas_item.h"
#include "features/chords/guitar_arpeggio.h"

#include <QVariant>

Q_DECLARE_METATYPE(melodeck::GuitarArpeggio)

namespace melodeck {

// A chord as single notes within the first four frets; always four rows and the nut.
class GuitarArpeggioDiagram : public GuitarCanvasItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant arpeggio READ arpeggioValue WRITE setArpeggioValue NOTIFY contentChanged)
public:
    explicit GuitarArpeggioDiagram(QQuickItem *parent = nullptr) : GuitarCanvasItem(parent) {}

    const GuitarArpeggio &arpeggio() const { return m_arpeggio; }
    void setArpeggio(const GuitarArpeggio &arpeggio);
    QVariant arpeggioValue() const { return QVariant::fromValue(m_arpeggio); }
    // A variant that cannot convert gives a default-constructed GuitarArpeggio, which then
    // replaces the present one.
    void setArpeggioValue(const QVariant &value) { setArpeggio(value.value<GuitarArpeggio>()); }

    int rows() const override { return 4; }
    // First fret 1 makes showsNut() true, so no position number is drawn.
    int firstFret() const override { return 1; }

protected:
    void paintContent(QPainter &painter, const GuitarDiagramGeometry &geometry) const override;

private:
    GuitarArpeggio m_arpeggio;
};

} // namespace melodeck
