#include "chapters/facts.hpp"

namespace ronkoland {
namespace {

// clang-format off
const ChapterFacts kFacts(1, {
    {3, 60, 50, 1, 0, 1, "p>M", {{"paketti", 1}, {"piikit", 1}, {"reunus", 1}, {"nuoli", 1}}},
});
// clang-format on

} // namespace
} // namespace ronkoland
