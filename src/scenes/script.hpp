#pragma once

// All that a scene's script is written with. scripts/chapter_1.cpp is the model.

#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/moves.hpp"
#include "scenes/pictures.hpp"
#include "scenes/speech.hpp"
#include "scenes/storyboard.hpp"
