/*
 * Draws integers from one generator that keeps its state between calls.
 */
#include "random.h"

#include <chrono>
#include <random>

int Random(int n)
{
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // With n = 0 the upper bound below would be -1, under the lower bound, which the distribution
    // forbids.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
