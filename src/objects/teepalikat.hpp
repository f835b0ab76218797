#pragma once

// Make the blocks: the constructors of everything in a level that is not a creature.
//
// Arguments run: kind, x, y, rotation in degrees, a scale that multiplies the level's `z`, then flips
// (1 or -1) and switches. Each constructor gives its principal object, for the level to adjust.

#include "objects/things/aeroplane.hpp"
#include "objects/things/anchor.hpp"
#include "objects/things/background.hpp"
#include "objects/things/boat.hpp"
#include "objects/things/border.hpp"
#include "objects/things/containers.hpp"
#include "objects/things/doll.hpp"
#include "objects/things/grave.hpp"
#include "objects/things/gravity_ball.hpp"
#include "objects/things/portal.hpp"
#include "objects/things/shelter.hpp"
#include "objects/things/grave.hpp"
#include "objects/things/portal.hpp"
#include "objects/things/blades.hpp"
#include "objects/things/boat.hpp"
#include "objects/things/border.hpp"
#include "objects/things/containers.hpp"
#include "objects/things/dynamite.hpp"
#include "objects/things/grave.hpp"
#include "objects/things/lights.hpp"
#include "objects/things/motor_saw.hpp"
#include "objects/things/portal.hpp"
#include "objects/things/sign.hpp"
#include "objects/things/slab.hpp"
#include "objects/things/small_items.hpp"
#include "objects/things/terrain.hpp"
#include "objects/things/trees.hpp"
#include "objects/things/water.hpp"
#include "objects/things/water_plant.hpp"
