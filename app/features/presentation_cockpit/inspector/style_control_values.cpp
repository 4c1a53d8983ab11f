/*
 * Maps the style controls' positions to font weights, hues and dim levels, and picks a check
 * mark's colour from the luminance beneath it. Apart from the dim reporter's last level, nothing
 * carries over from one call to the next.
 */
#include "features/presentation_cockpit/inspector/style_control_values.h"

#include "theme/color_math.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr std::array<int, 5> kWeights{100, 300, 500, 700, 900};
// Kept just under 360, which is the same red as 0, so that a thumb at the bar's right end maps
// back to that end.
constexpr double kMaxHue = 359.999;

} // namespace

const QStringList &presentationFontFamilies()
{
    static const QStringList families{u"Inter"_s,       u"Montserrat"_s,        u"Oswald"_s,
                                      u"Lato"_s,        u"Merriweather Sans"_s, u"Roboto"_s,
                                      u"Nunito Sans"_s, u"Source Sans 3"_s,     u"Barlow"_s,
                                      u"Noto Sans"_s,   u"DM Sans"_s,           u"Archivo"_s};
    return families;
}

int presentationWeightPosition(int weight)
{
    const auto found = std::find(kWeights.begin(), kWeights.end(), weight);
    return found == kWeights.end() ? 0 : int(found - kWeights.begin());
}

int presentationWeightAt(double position)
{
    // Rounds to the nearest stop, so 2.6 gives index 3 and weight 700; the clamp keeps the index
    // within the array.
    const long index = std::lround(std::clamp(position, 0.0, double(kWeights.size() - 1)));
    return kWeights.at(size_t(index));
}

bool isNeutralPresentationColor(QRgb color)
{
    return QColor::fromRgba(color).hsvSaturationF() < 0.08;
}

double presentationHueAt(double x, double width)
{
    // The negated test also catches a NaN width, which `width <= 0` would let through.
    if (!(width > 0))
        return 0;
    return std::clamp(x / width, 0.0, 1.0) * kMaxHue;
}

double presentationHueThumbX(double hue, double width)
{
    return std::clamp(hue, 0.0, kMaxHue) / kMaxHue * std::max(width, 0.0);
}

QColor presentationHueColor(double hue)
{
    return QColor::fromHsvF(float(std::clamp(hue, 0.0, kMaxHue) / 360.0), 0.68f, 1.0f);
}

bool neutralSwatchCheckIsBlack(QRgb color)
{
    return relativeLuminance(QColor::fromRgba(color)) >= 0.342;
}

bool hueThumbCheckIsBlack(QRgb color)
{
    return relativeLuminance(QColor::fromRgba(color)) > 0.55;
}

std::optional<int> DimLevelReporter::commit(double value)
{
    // Rounding comes before the comparison: after 40, a value of 40.4 reports nothing and 40.6
    // reports 41.
    const int level = int(std::clamp(std::lround(value), 0L, 100L));
    if (level == m_last)
        return std::nullopt;
    m_last = level;
    return level;
}

} // namespace melodeck
