#pragma once

#include <cstdint>
#include <random>

namespace lettrix {

// Where the game takes its chance from; tests fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number uniform in [0, 1).
    virtual double next() = 0;
    // A whole number uniform in 1..n.
    int pick(int n) { return static_cast<int>(n * next()) + 1; }
};

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

} // namespace lettrix
