#pragma once

#include <cstdint>

namespace platform {

/// A seedable generator (SplitMix64) that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A whole number from `low` to `high`, both included. Gives `low` when `high` is below it.
    int between(int low, int high) {
        return high <= low ? low : low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    /// A number from `low` up to `high`.
    double uniform(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11U) * 0x1p-53;
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t _state;
};

/// The generator that all of the game's chance comes from: `chance().between(1, 6)`.
Random& chance();

} // namespace platform
