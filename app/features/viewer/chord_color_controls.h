#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

namespace ChordColorControls {

constexpr double hueBarHeight = 34;
constexpr double opacitySliderHeight = 28;
constexpr double minOpacity = 0.35;
constexpr double maxOpacity = 1.0;

// The hue bar: the thumb's left edge for a hue and the hue under a pointer at x.
double hueTrackLength(double width);
double hueThumbLeft(double hue, double width);
double hueAt(double x, double width);

// The opacity slider, likewise.
double opacityTrackLength(double width);
double opacityThumbLeft(double opacity, double width);
double opacityAt(double x, double width);
// "35%" for 0.35: the whole percentage, halves away from zero.
QString opacityLabel(double opacity);

// A check mark on `color` is black above a luminance of 0.55, else white.
bool checkMarkIsBlack(const QColor &color);

} // namespace ChordColorControls

// The chord colour rules for QML.
class ChordColorMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList spectrum READ spectrum CONSTANT)
public:
    using QObject::QObject;

    // Seven colours at hues 0, 60, ..., 360, for stops 0, 1/6, ..., 1.
    QVariantList spectrum() const;
    Q_INVOKABLE QColor hueColor(double hue) const;
    // The colour chords are drawn in: white or the hue, at the opacity.
    Q_INVOKABLE QColor stateColor(bool isWhite, double hue, double opacity) const;
    Q_INVOKABLE double hueThumbLeft(double hue, double width) const;
    Q_INVOKABLE double hueAt(double x, double width) const;
    Q_INVOKABLE double opacityThumbLeft(double opacity, double width) const;
    Q_INVOKABLE double opacityAt(double x, double width) const;
    Q_INVOKABLE QString opacityLabel(double opacity) const;
    Q_INVOKABLE QColor checkMarkColor(const QColor &color) const;
};

} // namespace melodeck
