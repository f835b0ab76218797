#pragma once

// Make the critters: the constructors of everything that lives. See teepalikat.hpp for the conventions.

#include "objects/creatures/hero.hpp"
