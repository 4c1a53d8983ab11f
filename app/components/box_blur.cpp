/*
 * Approximates a Gaussian blur with a few box blurs, whose cost per pixel does not grow with the
 * radius. shadowSigma turns a blur radius into sigma, shadowExtent derives the needed margin from
 * it, and boxBlurSizes splits sigma into odd box widths. boxBlurAlpha runs those widths over the
 * rows and then the columns of the mask.
 */
#include "components/box_blur.h"

#include <cmath>
#include <vector>

namespace melodeck {

double shadowSigma(double blurRadius)
{
    // The usual conversion of a CSS-style blur radius.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

int shadowExtent(double blurRadius)
{
    return static_cast<int>(std::ceil(3 * shadowSigma(blurRadius)));
}

// For sigma 6.27 and three passes the ideal width is about 12.6, so lower is 11 and upper 13; m is
// about 0.66, which rounds to one, giving 11, 13, 13.
QList<int> boxBlurSizes(double sigma, int passes)
{
    if (sigma < 0.5 || passes <= 0)
        return {};
    // Box widths wl and wl + 2 chosen so that the summed variances equal sigma².
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    // An odd width has a centre sample, so the blur does not shift the picture.
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m =
        (12 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
        (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(m));
    QList<int> sizes;
    for (int i = 0; i < passes; ++i)
        sizes.append(i < lowerCount ? lower : upper);
    return sizes;
}

namespace {

// One box pass along a line of `count` samples `stride` apart.
void boxLine(uchar *line, int count, int stride, int radius, std::vector<int> &buffer)
{
    // The line is overwritten as it goes, while the running sum still has to subtract original
    // samples.
    buffer.resize(count);
    for (int i = 0; i < count; ++i)
        buffer[i] = line[i * stride];
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i)
        sum += buffer[i];
    for (int i = 0; i < count; ++i) {
        // Dividing by the full width even at the edges is what makes outside samples count as
        // zero; half the width is added to round.
        line[i * stride] = static_cast<uchar>((sum + width / 2) / width);
        const int entering = i + radius + 1;
        const int leaving = i - radius;
        if (entering < count)
            sum += buffer[entering];
        if (leaving >= 0)
            sum -= buffer[leaving];
    }
}

} // namespace

void boxBlurAlpha(QImage &alpha, double sigma)
{
    Q_ASSERT(alpha.format() == QImage::Format_Alpha8);
    const int w = alpha.width();
    const int h = alpha.height();
    // Rows may be padded, so columns step by bytes per line and not by the width.
    const int stride = static_cast<int>(alpha.bytesPerLine());
    uchar *bits = alpha.bits();
    std::vector<int> buffer;
    for (int size : boxBlurSizes(sigma)) {
        const int radius = (size - 1) / 2;
        for (int y = 0; y < h; ++y)
            boxLine(bits + y * stride, w, 1, radius, buffer);
        for (int x = 0; x < w; ++x)
            boxLine(bits + x, h, stride, radius, buffer);
    }
}

} // namespace melodeck
