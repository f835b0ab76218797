#include "chapters/chapter.hpp"
#include "chapters/chapter01/levels.hpp"

namespace ronkoland {

using namespace chapter01;

constexpr Chapter kChapter01{
    1,
    [](int) {
        level.taustakuva = "viidakko";
        playTrack("TaustaJungle.mp3");
    },
    {nullptr, nullptr, level3},
};

} // namespace ronkoland
