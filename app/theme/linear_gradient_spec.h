#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A linear gradient in box coordinates: (-1, -1) is the top-left corner, (1, 1) the
// bottom-right one. Stops are positions from 0 to 1, one per colour.
struct LinearGradientSpec
{
    Q_GADGET
    QML_VALUE_TYPE(linearGradientSpec)
    Q_PROPERTY(QPointF begin MEMBER begin)
    Q_PROPERTY(QPointF end MEMBER end)
    Q_PROPERTY(QVariantList colors READ colorList)
    Q_PROPERTY(QVariantList stops READ stopList)
public:
    QPointF begin{-1, -1};
    QPointF end{1, 1};
    QList<QColor> colors;
    QList<double> stops;

    QVariantList colorList() const;
    QVariantList stopList() const;
    // The start and end points inside a box of the given size, in pixels.
    Q_INVOKABLE QPointF beginIn(double width, double height) const;
    Q_INVOKABLE QPointF endIn(double width, double height) const;

    friend bool operator==(const LinearGradientSpec &, const LinearGradientSpec &) = default;
};

} // namespace melodeck
