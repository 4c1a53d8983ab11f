#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The families the font menu offers, in its order (the bundled presentation faces).
const QStringList &presentationFontFamilies();

// The weight slider's positions 0..4 stand for 100, 300, 500, 700 and 900; a weight that is
// not among them shows at position 0.
int presentationWeightPosition(int weight);
int presentationWeightAt(double position);

// A colour counts as neutral below an HSV saturation of 0.08.
bool isNeutralPresentationColor(QRgb color);
// The hue of a point on the colour bar, 0 at its left end and 359.999 at its right.
double presentationHueAt(double x, double width);
// Where the thumb's centre sits for a hue.
double presentationHueThumbX(double hue, double width);
// The colour of a hue as the bar and the notifier draw it (saturation 0.68, value 1).
QColor presentationHueColor(double hue);
// Check marks: black on a light swatch (luminance ≥ 0.342) and on a light thumb (> 0.55).
bool neutralSwatchCheckIsBlack(QRgb color);
bool hueThumbCheckIsBlack(QRgb color);

// The dim slider reports a rounded level only when it differs from the last one it reported
// (or the last value set from outside).
class DimLevelReporter
{
public:
    explicit DimLevelReporter(int value = 0) : m_last(value) {}
    void reset(int value) { m_last = value; }
    std::optional<int> commit(double value);

private:
    int m_last;
};

// The dim slider's reporter for QML: commit answers the level to report, or -1 for none.
class BackgroundDimReporter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE void reset(int value) { m_reporter.reset(value); }
    Q_INVOKABLE int commit(double value) { return m_reporter.commit(value).value_or(-1); }

private:
    DimLevelReporter m_reporter;
};

// The colour controls' arithmetic for QML.
class StyleControlMath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double hueAt(double x, double width) const { return presentationHueAt(x, width); }
    Q_INVOKABLE double thumbX(double hue, double width) const
    {
        return presentationHueThumbX(hue, width);
    }
    Q_INVOKABLE QColor hueColor(double hue) const { return presentationHueColor(hue); }
    Q_INVOKABLE bool isNeutral(const QColor &color) const
    {
        return isNeutralPresentationColor(color.rgba());
    }
    Q_INVOKABLE bool swatchCheckIsBlack(const QColor &color) const
    {
        return neutralSwatchCheckIsBlack(color.rgba());
    }
    Q_INVOKABLE bool thumbCheckIsBlack(const QColor &color) const
    {
        return hueThumbCheckIsBlack(color.rgba());
    }
};

} // namespace melodeck
