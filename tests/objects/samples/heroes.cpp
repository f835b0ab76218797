/*
 * Enrols the heroes, built as a pair once for each of two chapters, together with the goal and the
 * anchor.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

const Samples::Enrol kFamily("heroes", [](Samples& samples) {
    constexpr double x = Samples::x;
    constexpr double y = Samples::y;
    for (const int chapter : {1, 6}) {
        samples.add(fmt::format("teeNorsu-chapter-{}", chapter), [=] {
            // Chapter and two-player mode are set first, so that both heroes are built under them.
            game.mkappale = chapter;
            game.tuplapeli = true;
            level.norsu = teeNorsu(x - 100, y - 100);
            level.norsu2 = teeNorsu(x + 100, y + 100);
        });
    }
    samples.add("teeMaali", [] { teeMaali(x, y); });
    samples.add("teeAnkkuri", [] { teeAnkkuri(); });
});

} // namespace
} // namespace ronkoland
