// Timing for benchmarks that compare two pieces of work within one run.
#pragma once

#include <ctime>

// The processor time that the work takes, which other processes disturb less than the time of day.
template <typename Work>
double seconds_for(const Work& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
