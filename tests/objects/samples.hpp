#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {

/// The table of the every-constructor test. Each file in samples/ lists one family: every kind and
/// flip of its constructors, built at (x, y).
class Samples {
public:
    static constexpr double x = 640;
    static constexpr double y = 400;

    struct Sample {
        std::string name;
        std::function<void()> build;
    };

    struct Family {
        std::string name;
        void (*list)(Samples&);
    };

    /// Defining one of these in a file enrols its family.
    struct Enrol {
        Enrol(std::string name, void (*list)(Samples&));
    };

    void add(std::string name, std::function<void()> build) { rows.push_back({std::move(name), std::move(build)}); }

    std::vector<Sample> rows;
};

} // namespace ronkoland
