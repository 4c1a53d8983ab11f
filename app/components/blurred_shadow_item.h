#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A blurred drop shadow of a rounded box: the box is the item inset by `extent` on
// every side, so the blur has room around it. The picture is painted once per size,
// radius, blur and colour and shared from a cache; it draws in the software and the
// hardware renderer alike. SoftShadow places it around a box.
class BlurredShadowItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BlurredShadow)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY shapeChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(int extent READ extent NOTIFY shapeChanged)
public:
    explicit BlurredShadowItem(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    double blur() const { return m_blur; }
    void setBlur(double blur);
    int extent() const;

    // The shadow of a `box` sized rounded rectangle with `extent` room around it, at
    // `scale` device pixels per logical pixel; cached.
    static QImage render(const QSizeF &box, double radius, double blur, const QColor &color,
                         double scale);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void shapeChanged();

private:
    QColor m_color = Qt::transparent;
    double m_radius = 0;
    double m_blur = 0;
};

} // namespace melodeck
