/*
 * Sorts widths into layout classes. At exactly 600 the variant is Tablet, yet isMobileScreen is
 * true; NaN gives Mobile but not a mobile screen.
 */
#include "components/responsive_layout.h"

#include <cmath>

namespace melodeck {

ResponsiveLayout::Variant ResponsiveLayout::variantFor(double width)
{
    if (width >= 1024)
        return Desktop;
    if (width >= 600)
        return Tablet;
    return Mobile;
}

bool ResponsiveLayout::isMobileScreen(double screenWidth)
{
    return !std::isnan(screenWidth) && screenWidth <= 600;
}

} // namespace melodeck
