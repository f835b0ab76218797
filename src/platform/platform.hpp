#pragma once

// All that game code needs of the platform.

#include "platform/assets.hpp"
#include "platform/audio.hpp"
#include "platform/display.hpp"
#include "platform/log.hpp"
#include "platform/particles.hpp"
#include "platform/physics.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/store.hpp"
#include "platform/timers.hpp"
#include "platform/tweens.hpp"
