#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ronkoland {

enum class Sound {
    Click = 1,
    Elephant = 2,
    Monkey = 3,
    SnakeLunge = 4,
    SnakeHiss = 5,
    Munch = 6,
    CrocodileLunge = 7,
    CrocodileBite = 8,
    DeathCry = 9,
    MonkeyCry = 10,
    Kiss = 11, ///< The trunk's grab and release.
    ScoreTick = 12,
    Splash = -2, ///< At most once in two seconds.
    Explosion = -3,
    Ninja = -7,
    Splat = -8,
    Telephone = -9,
    MonkeyCall = -10,
    NinjaCall = -11,
    Helicopter = -12,
    Aeroplane = -13,
    Panda = -14,
    Bird = -15, ///< Heard on one call in three.
    Thunder = -16,
    Neigh = -17,
    Clink = -18,
    Gong = -20,
    SawStart = -21,
    SawEngine = -22, ///< Loops on the long channel until that is stopped.
    Fanfare = -23,
    HeroCall = -24,
    Zombie = -25,
    News = -26, ///< On the long channel.
    Whoosh = -27,
    Lever = -28,
    Crash = -29,
    Energy = -30,
    Coin = -31,
};

inline constexpr int kFirstEffectChannel = 3;
inline constexpr int kLastEffectChannel = 10;
inline constexpr int kLongEffectChannel = 11;

/// The score tick's sound file.
inline constexpr const char* pisteaani = "sounds/SoundBongo.mp3";

/// Sound: plays an effect on the next effect channel.
void aani(Sound effect);
/// Plays an object's sound, if it has one.
void aani(std::optional<Sound> effect);

/// Draw a sound: plays the effect with a random number from 1 to 50, if there is one.
void arvoaani();

/// Every file that an effect can play.
std::vector<std::string> effectFiles();

} // namespace ronkoland
