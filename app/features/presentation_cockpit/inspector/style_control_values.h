#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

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

} // namespace melodeck
