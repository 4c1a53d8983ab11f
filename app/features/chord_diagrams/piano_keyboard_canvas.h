/*
 * Declares the QML item that shows one piano voicing. The properties share a single changed()
 * signal, which also drives the private refresh(), so a new setter needs only to store its value
 * and emit.
 */
#pragma once

#include "features/chords/piano_voicing.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Must stand at global scope, and before voicingValue() below, which wraps the voicing in a
// QVariant.
Q_DECLARE_METATYPE(melodeck::PianoVoicing)

namespace melodeck {

// The keyboard of a piano diagram at its natural size; PianoChordDiagram scrolls it
// sideways when the space is narrower.
class PianoKeyboardCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant voicing READ voicingValue WRITE setVoicingValue NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
    Q_PROPERTY(double diagramScale READ diagramScale WRITE setDiagramScale NOTIFY changed)
    Q_PROPERTY(int whiteKeyCount READ whiteKeyCount NOTIFY changed)
public:
    explicit PianoKeyboardCanvas(QQuickItem *parent = nullptr);

    QVariant voicingValue() const { return QVariant::fromValue(m_voicing); }
    void setVoicingValue(const QVariant &value);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    double diagramScale() const { return m_scale; }
    void setDiagramScale(double scale);
    // An empty voicing reports 0 keys, which makes the natural width 0 as well.
    int whiteKeyCount() const { return m_voicing.keys().isEmpty() ? 0 : m_voicing.whiteKeyCount(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    // Runs on changed(), so it must not emit that signal itself or it would recurse.
    void refresh();

    PianoVoicing m_voicing;
    QColor m_color = QColor(0x4F, 0xC3, 0xF7);
    bool m_compact = false;
    double m_scale = 1;
};

} // namespace melodeck
