/*
 * Does the arithmetic for jumping to a message: how long to scroll, roughly where a row that is
 * not laid out lies, and whether a row is in view. Offsets count from the newest end, so they grow
 * with the reversed index. The position is an estimate from average row heights, which gets better
 * when it is repeated after more rows are laid out.
 */
#include "chat/conversation/list/chat_jump.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

int replyPreviewSeekDurationFor(double from, double to, double viewportHeight)
{
    if (viewportHeight <= 0)
        return 320;
    // Two viewports of distance take 2 * 180 + 320 = 680 ms; the cap takes over at a little over
    // three.
    const double ms = std::abs(to - from) / viewportHeight * 180 + 320;
    return int(std::lround(std::clamp(ms, 320.0, 900.0)));
}

std::optional<double> targetPixelsForPendingReply(int reversedIndex, int count,
                                                  const QList<BuiltMessagePosition> &built,
                                                  const JumpScrollState &scroll)
{
    if (count <= 0 || reversedIndex < 0 || reversedIndex >= count)
        return std::nullopt;
    const auto clampToExtent = [&](double value) {
        // std::clamp needs its high bound to be no lower than the low one, hence the inner max.
        return std::clamp(value, scroll.minExtent, std::max(scroll.minExtent, scroll.maxExtent));
    };
    if (built.isEmpty()) {
        // Without rows to measure, the index alone decides: index 5 of 11 with an extent of 2000
        // gives 1000.
        const double fraction = count >= 2 ? double(reversedIndex) / (count - 1) : 0;
        return clampToExtent(fraction * scroll.maxExtent);
    }
    double sum = 0;
    for (const BuiltMessagePosition &position : built) {
        if (position.height > 0)
            sum += position.height;
    }
    const double average = sum / built.size();
    if (average <= 0)
        return std::nullopt;
    const BuiltMessagePosition *nearest = &built.first();
    for (const BuiltMessagePosition &position : built) {
        // Display order is oldest first: on a tie the earlier (older) row stays.
        if (std::abs(position.reversedIndex - reversedIndex) <
            std::abs(nearest->reversedIndex - reversedIndex))
            nearest = &position;
    }
    // Twenty rows at an average of 60 give 1200; with a viewport of 800 this is stretched to 1380.
    double delta = (reversedIndex - nearest->reversedIndex) * average;
    if (std::abs(delta) > scroll.viewportHeight)
        delta *= 1.15;
    return clampToExtent(scroll.offset + delta);
}

bool isTargetFullyVisible(double listTop, double listBottom, double rowTop, double rowBottom)
{
    if (rowBottom - rowTop <= 0 || listBottom - listTop <= 0)
        return false;
    // In a list from 0 to 600 the row must lie between 12 and 580, so a row taller than 568 never
    // passes.
    return rowTop >= listTop + 12 && rowBottom <= listBottom - 20;
}

} // namespace melodeck
