#pragma once

#include <map>
#include <string>
#include <vector>

namespace ronkoland {

/// What a level must be, however it is laid out.
struct Facts {
    int level;
    int aika;
    int aika2;
    double z;
    double okulma;
    int tavoite;
    std::string plaani;
    /// How many it has of these kinds of object. Scenery that is the layout's own affair is left out.
    std::map<std::string, int> counts;
    /// How many objectives it has of each class.
    std::map<int, int> objectives;
};

/// Defining one of these in a file of facts/ enrols the tests of a chapter's levels: each is as its
/// facts say, is calm when left alone, and is won by the pilots.
struct ChapterFacts {
    ChapterFacts(int chapter, const std::vector<Facts>& levels);
};

} // namespace ronkoland
