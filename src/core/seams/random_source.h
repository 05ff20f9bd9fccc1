#pragma once

#include <random>

// Reals in [0, 1) from a generator that is re-seeded from the clock before a
// draw. Tests hand in a scripted source.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

// Seeds from a high-resolution clock, so two seeds in a row give different draws.
class ClockSeededRandom : public RandomSource
{
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 m_engine;
};
