/*
 * Supplies a guitar voicing to the shared fretboard item, which asks it for rows and first fret. A
 * new voicing arrives from QML as a variant, passes through setVoicing() and announces itself with
 * contentChanged, so that size, nut and dots follow together.
 */
#pragma once

#include "features/chord_diagrams/guitar_canvas_item.h"
#include "features/chord_diagrams/guitar_voicing.h"

#include <QVariant>

namespace melodeck {

// One guitar voicing: grid, barres, finger dots, open and muted strings.
class GuitarChordDiagram : public GuitarCanvasItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant voicing READ voicingValue WRITE setVoicingValue NOTIFY contentChanged)
public:
    explicit GuitarChordDiagram(QQuickItem *parent = nullptr) : GuitarCanvasItem(parent) {}

    const GuitarVoicing &voicing() const { return m_voicing; }
    void setVoicing(const GuitarVoicing &voicing);
    QVariant voicingValue() const { return QVariant::fromValue(m_voicing); }
    // A variant that cannot convert sets a default-constructed voicing.
    void setVoicingValue(const QVariant &value) { setVoicing(value.value<GuitarVoicing>()); }

    int rows() const override { return m_voicing.fretCount(); }
    int firstFret() const override { return m_voicing.firstFret(); }

protected:
    void paintContent(QPainter &painter, const GuitarDiagramGeometry &geometry) const override;

private:
    GuitarVoicing m_voicing;
};

} // namespace melodeck
