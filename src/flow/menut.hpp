#pragma once

// The way through a level, for the screens and tools that lead into one.
//
//   aloitaLevel -> (story scene) -> aloitaLevel2: world and card -> starttiok: the card's buttons
//        ^                                                                   |
//        +-- poistakaikki <- loppuukoPeli: won, lost, left <- aloitaPeliSetti: play

#include "flow/level/entry.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/match_tally.hpp"
#include "flow/level/play_start.hpp"
#include "flow/level/progress.hpp"
#include "flow/level/teardown.hpp"
