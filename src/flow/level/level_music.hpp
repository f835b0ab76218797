#pragma once

namespace ronkoland {

/// The share of full volume that a level's music plays at.
inline constexpr double kLevelMusicVolume = 0.4;

/// Loops the level's own track, in place of what played, and fades it to this share of full volume.
void playLevelTrack(double volume);
/// Stops the level's own track if it was started.
void stopLevelMusic();

/// Each fades to a share of full volume, which is silence while the sound is off.
void fadeLevelMusic(double volume, double ms);
void fadeMenuMusic(double volume, double ms);

} // namespace ronkoland
