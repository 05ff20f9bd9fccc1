#include "core/seams/random_source.h"

#include <chrono>

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mix in the previous state so that a clock that has not moved on still
    // gives a fresh sequence.
    m_engine.seed(static_cast<std::uint64_t>(ticks) ^ m_engine());
}

double ClockSeededRandom::next()
{
    return std::generate_canonical<double, 53>(m_engine);
}
