#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/attachments.hpp"
#include "core/prelude.hpp"
#include "core/tags.hpp"

// The state that the game's files share, grouped by how long it lives. What only one file uses is
// not here but in a struct of that file's own, kept with perLevel() or perGame().

namespace ronkoland {

enum class Language { English, Finnish, Svenska, German, French };

/// The player's choices. They last for the run.
struct Settings {
    Language kieli = Language::English; ///< Language; never saved.
    bool sound = true;                  ///< Sound is on.
    double volyymi = 1;                 ///< Volume factor: 1, or 0 with the sound off.
    bool flikka = false;                ///< The girl hero is chosen.
    bool a1 = false;                    ///< Automatic zoom is off.
    bool a2 = false;                    ///< Weather is off.
    bool a3 = false;                    ///< Menu animations are off.
    int a4 = 1;                         ///< Detail: 1 full-size pictures, 2 half-size.
    std::string pelifontti;             ///< The game font's name.
};

/// The ten display layers, from the back to the front as they are made. They last for the run.
struct Layers {
    NodeHandle taustaGroup;  ///< Background pieces, decor, signs, smoke.
    NodeHandle maailmaoliot; ///< Movable objects and creatures' parts.
    NodeHandle elukatGroup;  ///< Creatures' bodies.
    NodeHandle runkoGroup;   ///< Terrain and large bodies, the goal, water.
    NodeHandle ilmastoGroup; ///< Weather and emitters.
    NodeHandle pimeyslayer;  ///< Darkness, light masks, the goal's swirl.
    NodeHandle pelitekstit;  ///< Texts in the level; does not zoom, nor do those below.
    NodeHandle pelitiedot;   ///< The cards.
    NodeHandle ohjejutut;    ///< Instruction and option pages.
    NodeHandle letterbox;    ///< The black frame and the clock button.

    /// The six that zoom and pan together.
    std::array<NodeHandle, 6> world() const {
        return {taustaGroup, maailmaoliot, elukatGroup, runkoGroup, ilmastoGroup, pimeyslayer};
    }
};

/// The groups of the story scene that is playing, from the back to the front.
struct SceneLayers {
    NodeHandle juonigroup1;
    NodeHandle juonigroup2;
    NodeHandle juonigroup3;
    NodeHandle juonigroup4;
};

/// What is being played, and how. It lasts from one level to the next.
struct Game {
    int mkappale = 1;             ///< The chosen chapter.
    int mlevel = 1;               ///< The chosen level.
    bool tuplapeli = false;       ///< Two players.
    bool tuplamatch = false;      ///< They play against each other.
    bool deathmatch = false;      ///< Until the first hurt.
    int mainosNoppa = 0;          ///< World builds since the last advert.
    bool mainosKaynnissa = false; ///< An advert is showing.
    int eID = 0;                  ///< Numbers the emitters.
    Timer ilmastoTimer;           ///< The particles' tick.

    bool isForPoints() const { return tuplamatch && !deathmatch; }
};

enum class PlayState {
    Resuming = -10,      ///< The pause menu is fading out; 10 is added when it has.
    AboutToLeave = -5,   ///< Likewise.
    AboutToRestart = -3, ///< Likewise.
    Playing = 0,         ///< Also under the info card before play.
    Won = 1,
    Lost = 2,
    WonCard = 3, ///< The tally is due.
    LostCard = 4,
    Leave = 5,
    Leaving = 6,
    Restart = 7,
    Restarting = 8,
};

/// How the attempt stands. It outlives the teardown, for the result card.
struct Play {
    PlayState peliohi = PlayState::Playing; ///< The game state.
    bool paussi = true;                     ///< A card, the pause menu or an instruction page is up.
    double points = 0;                      ///< The score; player 1's in a match.
    double points2 = 0;                     ///< Player 2's score in a match.
    int paika = 0;                          ///< Seconds that were left when the level ended.
    bool kumpikuoli1 = false;               ///< Hero 1 has been hurt.
    bool kumpikuoli2 = false;               ///< Hero 2 has been hurt.
    bool toinenkuoli = false;               ///< A hurt ended the match.
    NodeHandle kuvakaappaus;                ///< The picture of the screen at the level's end.
};

/// The level that is built: what its definition set, and its objects. The teardown resets it.
struct Level {
    // These four outlast the teardown, until the next level sets them.
    double z = 1;              ///< Size factor, 0.3 to 1.
    double okulma = 0;         ///< World turn: 0, or -90 for a level that is played turned.
    double mpainovoimax = 0;   ///< Gravity in m/s², across ...
    double mpainovoimay = 9.8; ///< ... and down.

    int aika = 0;                 ///< Seconds on the clock.
    std::optional<int> aika2;     ///< The same for two heroes.
    int tavoite = 0;              ///< Deliveries that open the goal.
    std::string plaani;           ///< The objective icons, a character each.
    std::optional<int> ohjeistus; ///< The instruction page to open at the start.
    std::string taustakuva;       ///< The background's name.
    bool kaannatausta = false;    ///< The background is mirrored.
    bool taustaTummaksi = false;  ///< The background is darkened.
    bool pelimusa = false;        ///< The level has a track of its own ...
    std::string pelimusatiedosto; ///< ... in this file under sounds/.
    bool roskisesto = false;      ///< Nothing that leaves the world is swept away.
    double peliteksti = 0;        ///< The grey level of the Level Factory's clock.

    bool tuuleeko = false;         ///< The wind blows.
    std::optional<double> tuuleex; ///< Wind across, added to gravity; absent for none.
    std::optional<double> tuuleey; ///< Wind down.
    double tuuleexMin = 0;         ///< The bounds of the wind's walk.
    double tuuleexMax = 0;
    double tuuleeyMin = 0;
    double tuuleeyMax = 0;
    bool teeSalamoita = false; ///< Lightning strikes while it blows.

    int ajastin = 0;       ///< Seconds on the special countdown; 0 for none.
    int ajastintyyppi = 0; ///< What it does at zero: 1 detonates, 2 shows the goal, 3 frees the zombies.
    int ajastinextra = 0;  ///< Seconds of the type-2 countdown that follows a type 3.
    Object ajastinPoista1; ///< What a type 3 removes.
    Object ajastinPoista2;

    bool onZombeja = false; ///< There are zombies.
    Object syotti1;         ///< The baits that they hop towards.
    Object syotti2;

    NodeHandle sky;                ///< The background, which takes the steering touches.
    Object norsu;                  ///< Hero 1.
    Object norsu2;                 ///< Hero 2.
    bool tuplanorsu = false;       ///< A second hero was built.
    bool tuplanorsutoinen = false; ///< One of the two is in the goal.
    Object maali;                  ///< The goal.
    int kotiutukset = 0;           ///< Deliveries so far.
    int maalilista = 0;            ///< Objectives that have not been lost.
    Object ankkuri;                ///< The anchor that was made last.
    Object lyhty;                  ///< The lantern that was made last.
    Object lyhtytoinen;            ///< The lantern that is going out.
    bool lyhtypalaa = false;       ///< A lantern is lit.
    Object pimeys;                 ///< The darkness.
    std::vector<Object> bnorsu;    ///< The repelling statues; the first four push.
    bool pysaytaMoposaha = false;  ///< A saw's engine is sounding.

    Vec2 gravity() const { return {mpainovoimax, mpainovoimay}; }
    bool isTurned() const { return okulma != 0; }
    /// The hero of player 1 or 2.
    Object& hero(int player) { return player == 1 ? norsu : norsu2; }
};

/// What a level sets to change the objects that it builds next.
struct Building {
    Objective maaliksi = Objective::None; ///< Their objective class.
    bool nukkuminen = false;              ///< Their bodies may sleep.
    bool ohjaus = false;                  ///< Heroes steer by impulse.
    bool onZombi = false;                 ///< Creatures are zombies ...
    std::optional<double> zvauhti;        ///< ... that hop this hard.
    bool katoistakiinni = false;          ///< Straw roofs can be carried.
    bool vesiheiluu = false;              ///< Water sways.
    Object kuplakohde;                    ///< What bubbles are welded to.
    Object savukohde;                     ///< What smoke is welded to.

    // Each of these is used up by the next constructor of its kind.
    bool liukasmaa = false;  ///< Slippery terrain.
    bool teeLiukas = false;  ///< A frictionless slab.
    bool onNostin = false;   ///< A conveyor with cleats.
    bool jaaEiHajoa = false; ///< Ice that never breaks.
    bool teepiikkei = false; ///< A straw roof with spikes.
};

inline Settings settings;
inline Layers layers;
inline SceneLayers juonenkaanteet; ///< The story scene's layers.
inline Game game;
inline Play play;
inline Level level;
inline Building building;

/// The rules act only while this holds.
inline bool isPlaying() { return play.peliohi == PlayState::Playing; }
/// For a step that comes only once and must not be missed because the pause menu is just closing.
inline bool isPlayingOrResuming() { return isPlaying() || play.peliohi == PlayState::Resuming; }

Attachments& levelAttachments();
Attachments& gameAttachments();

/// A file's own state, which starts afresh with each level.
template <class T>
T& perLevel() {
    return levelAttachments().get<T>();
}

/// A file's own state, which lasts for the run.
template <class T>
T& perGame() {
    return gameAttachments().get<T>();
}

/// Resets `level`, `building` and all perLevel() state, which cancels every timer of the level.
void forgetLevel();
/// Resets everything, as at the program's start.
void forgetGame();

// ---- Timers that belong to the level, and end with it.

/// "A moment later": after the physics has had a step to see how things are now.
inline constexpr double kMoment = 10;

Timer later(double ms, Callback step);
/// The step is skipped if any of the objects that it needs has gone meanwhile.
Timer later(double ms, std::vector<NodeHandle> needs, Callback step);
Timer repeat(double ms, Callback tick);

} // namespace ronkoland
