#pragma once

// The toy's one source of chance: a uniform integer in 0 .. n-1 (0 when n <= 0), from a
// generator seeded once from the clock the first time it is used.
int Random(int n);
