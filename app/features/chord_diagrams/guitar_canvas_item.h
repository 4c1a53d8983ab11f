/*
 * Declares the item that gives both diagrams one set of QML properties, one painting routine and
 * one sizing rule. A subclass supplies rows(), firstFret() and paintContent(), and must emit
 * contentChanged after its data changes, since the derived properties and the repaint hang on that
 * signal.
 */
#pragma once

#include "features/chord_diagrams/guitar_diagram_geometry.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What both guitar diagrams share: the fretboard grid, its sizing and its texts. A compact
// tile has a fixed size; a normal diagram takes the width it is given.
class GuitarCanvasItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY appearanceChanged)
    Q_PROPERTY(double diagramScale READ diagramScale WRITE setDiagramScale NOTIFY appearanceChanged)
    Q_PROPERTY(
        QStringList stringNames READ stringNames WRITE setStringNames NOTIFY appearanceChanged)
    Q_PROPERTY(
        QString semanticLabel READ semanticLabel WRITE setSemanticLabel NOTIFY appearanceChanged)
    Q_PROPERTY(int rows READ rows NOTIFY contentChanged)
    Q_PROPERTY(int firstFret READ firstFret NOTIFY contentChanged)
    Q_PROPERTY(bool showsNut READ showsNut NOTIFY contentChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY contentChanged)
public:
    explicit GuitarCanvasItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    // Used for compact tiles; a normal diagram is painted at scale 1 whatever this holds.
    double diagramScale() const { return m_scale; }
    void setDiagramScale(double scale);
    QStringList stringNames() const { return m_stringNames; }
    void setStringNames(const QStringList &names);
    QString semanticLabel() const { return m_semanticLabel; }
    void setSemanticLabel(const QString &label);

    // Rows divide the grid height during painting and set the item's height, so this must be above
    // zero.
    virtual int rows() const = 0;
    virtual int firstFret() const = 0;
    // The nut is the upper edge of fret 1; a diagram that starts higher shows its first fret's
    // number instead, so a start at 5 gives the text "5".
    bool showsNut() const { return firstFret() == 1; }
    QString positionText() const { return showsNut() ? QString() : QString::number(firstFret()); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void appearanceChanged();
    void contentChanged();

protected:
    // Runs inside paint() with the painter already scaled, so drawing uses the geometry's units;
    // pen, brush and font changes are undone when paint() restores the painter.
    virtual void paintContent(QPainter &painter, const GuitarDiagramGeometry &geometry) const = 0;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updateSize();
    void drawText(QPainter &painter, const QString &text, QPointF centre, double size, int weight,
                  const QColor &color) const;

    static QColor lightGrey();

private:
    QColor m_color = QColor(0x4F, 0xC3, 0xF7);
    bool m_compact = false;
    double m_scale = 1;
    QStringList m_stringNames;
    QString m_semanticLabel;
};

} // namespace melodeck
