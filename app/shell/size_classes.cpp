/*
 * Sorts widths and heights by fixed thresholds, without any state.
 */
#include "shell/size_classes.h"

#include <cmath>

namespace melodeck {

ShellLayout::SizeClass ShellLayout::sizeClass(double width)
{
    // Comparisons with NaN are false, so without this test such a width would fall through to
    // Expanded.
    if (std::isnan(width))
        return Wide;
    if (width < 600)
        return Compact;
    if (width < 900)
        return Medium;
    if (width >= 1200)
        return Wide;
    return Expanded;
}

bool ShellLayout::usesPaneWorkspace(double width)
{
    // 899 is Medium and gives false; 900 is Expanded and gives true.
    const SizeClass size = sizeClass(width);
    return size == Expanded || size == Wide;
}

bool ShellLayout::isTablet(double width)
{
    return width > 600 && width <= 1024;
}

bool ShellLayout::isDesktop(double width)
{
    return width > 1024;
}

bool ShellLayout::isPhoneSized(double width, double height)
{
    // A window of 1000 by 500 is phone-sized here, although usesLargeShell(1000) is true.
    return std::min(width, height) < 600;
}

bool ShellLayout::usesLargeShell(double availableWidth)
{
    return availableWidth >= 600;
}

bool ShellLayout::showsWordmark(double windowWidth)
{
    return windowWidth >= 980;
}

double ShellLayout::brandGap(double windowWidth)
{
    return showsWordmark(windowWidth) ? 34 : 18;
}

double ShellLayout::contentSidePadding(double contentWidth)
{
    if (contentWidth >= 1400)
        return 40;
    if (contentWidth >= 900)
        return 32;
    return 24;
}

} // namespace melodeck
