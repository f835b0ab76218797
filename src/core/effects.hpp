#pragma once

#include <string>

#include "core/game_object.hpp"

namespace ronkoland {

/// The duration of an emission that is meant never to stop.
inline constexpr double kEndlessEmission = 99999;
/// The length that stings and cuts bleed for.
inline constexpr double kBleedTime = 3000;

/// A new emitter, to be given its emissions and started at once.
struct Effect {
    /// Starts it on one type, without end.
    void pour(const std::string& type, double perSecond, double scale = 1, double delay = 0) const;

    std::string name;
    Object object;
    Emitter& emitter;
};

/// Makes an emitter named by its kind and the next number, and sees that the particles' tick runs.
Effect newEffect(std::string_view kind, NodeHandle layer, Vec2 position, double rotation, bool looping = true);
/// Gives the emitter a sensor body welded to the host, which then carries its name.
void weldEffect(const Effect& effect, Object host, Vec2 anchor);

/// Stops the particles' tick and removes every particle, emitter and particle type.
void clearEffects();

/// Make fire particles: defines the flame and smoke types.
void teeTuliPartikkelit();
/// Make dynamite particles: defines the explosion's types.
void teeDynaPartikkelit();

/// Make a boom: the burst of an explosion, in the world or in a story scene's back layer.
void teePum(Vec2 position, double scale, bool story = false);
/// Make blood: drops for twice `length` ms and a puff, unless the object carries an emitter already.
void teeVerta(Object object, double length);
/// A red puff that grows and fades.
void showPuff(Vec2 position, Vec2 fromScale, Vec2 toScale);

} // namespace ronkoland
