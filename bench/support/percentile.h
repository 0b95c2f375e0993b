#pragma once
#include <algorithm>
#include <vector>

// The value below which the given fraction of the values lie (0.5: the median, 0.95: p95),
// nearest rank; -1 for no values.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}
