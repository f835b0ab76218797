#pragma once

// Make the critters: the constructors of everything that lives. See teepalikat.hpp for the conventions.

#include "objects/creatures/bat.hpp"
#include "objects/creatures/calf.hpp"
#include "objects/creatures/crocodile.hpp"
#include "objects/creatures/fish.hpp"
#include "objects/creatures/hero.hpp"
#include "objects/creatures/monkey.hpp"
#include "objects/creatures/panda.hpp"
#include "objects/creatures/snake.hpp"
#include "objects/creatures/spider.hpp"
#include "objects/creatures/zebra.hpp"
