#pragma once

#include <algorithm>
#include <vector>

namespace melodeck::bench {

// The value below which `share` (0 to 1) of the samples lie, the nearest sample taken.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values.at(at);
}

} // namespace melodeck::bench
