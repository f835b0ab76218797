#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Into the shredder: in a moment, breaks an object that can be shredded into its pieces, or takes
/// one that is marked BreakMode::CutPending off its joint.
void silppuriin(Object object);

/// The picture of an object's piece number `piece`, from 1.
std::string piecePicture(Object object, int piece);

/// Tags a piece as meat, which predators eat and spikes catch.
void turnToMeat(Object piece);

enum class Torn { NotAtAll, Loose, ToPieces };

/// What a blade or a bite does: the victim is lost, and shredded or taken off its joint, if it can be.
Torn tearApart(Object victim);

/// The rule of saws and other blades: they shred what can be shredded and cut loose what hangs by a joint.
void onSirkkeliCollision(Object blade, const Contact& contact);

/// Put out the lantern: darkness falls, and `level.lyhtytoinen` is lost and breaks.
void sammutalyhty();

} // namespace ronkoland
