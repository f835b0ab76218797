#pragma once

#include <string>
#include <vector>

namespace ronkoland {

inline constexpr int kMenuMusicChannel = 1;  ///< The menus' and the chapters' music.
inline constexpr int kSceneMusicChannel = 2; ///< A story scene's or a level's music.

inline constexpr int kMenuTrack = -1;

/// Music: starts a track from its beginning at full volume, in place of what the channel played.
/// A chapter's track has the chapter's number, and story tracks are numbered from 1010. Any other
/// number leaves the channel silent.
void musiikki(int track, int channel);

/// Fades a channel to a share of full volume, which is silence while the sound is off.
void fadeChannel(int channel, double volume, double ms);

/// Every file that a track can play.
std::vector<std::string> trackFiles();

} // namespace ronkoland
