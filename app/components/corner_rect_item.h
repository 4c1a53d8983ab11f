#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A filled rectangle with a radius per corner, for highlights that must follow the
// rounded corner of the panel they fill (the first and last rows of a menu).
class CornerRectItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CornerRect)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY shapeChanged)
    Q_PROPERTY(double topLeftRadius MEMBER m_topLeft NOTIFY shapeChanged)
    Q_PROPERTY(double topRightRadius MEMBER m_topRight NOTIFY shapeChanged)
    Q_PROPERTY(double bottomRightRadius MEMBER m_bottomRight NOTIFY shapeChanged)
    Q_PROPERTY(double bottomLeftRadius MEMBER m_bottomLeft NOTIFY shapeChanged)
public:
    explicit CornerRectItem(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    QColor m_color = Qt::transparent;
    double m_topLeft = 0, m_topRight = 0, m_bottomRight = 0, m_bottomLeft = 0;
};

} // namespace melodeck
