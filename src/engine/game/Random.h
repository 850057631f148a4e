#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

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

// The game's chance as it was drawn, kept so that a move taken back draws the same
// tiles when it is played again: a player cannot take back a move to fish for a
// better draw. Past what was kept, the chance comes fresh from the source.
class ReplayableRandom : public RandomSource {
public:
    explicit ReplayableRandom(RandomSource& source) : m_source(source) {}
    double next() override {
        if (m_used == m_drawn.size()) {
            m_drawn.push_back(m_source.next());
        }
        return m_drawn[m_used++];
    }
    // How many numbers the game has used so far.
    std::size_t used() const { return m_used; }
    // The game goes back to where it had used this many: the numbers after it come again.
    void rewindTo(std::size_t used) { m_used = used < m_drawn.size() ? used : m_drawn.size(); }
    // A new game: nothing kept.
    void forget() {
        m_drawn.clear();
        m_used = 0;
    }

private:
    RandomSource& m_source;
    std::vector<double> m_drawn;
    std::size_t m_used = 0;
};

} // namespace lettrix
