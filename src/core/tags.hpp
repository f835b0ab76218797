#pragma once

namespace ronkoland {

/// An object's class for the rules. Only the first six mean anything to them; every other value just
/// says "none of those", which above all keeps the trunk off the object.
// clang-format off
enum class Tyyppi {
    None,
    Suupala,  ///< Food and coins: the trunk eats them.
    Pala,     ///< A piece of a broken thing: the trunk grabs it.
    Lihapala, ///< A piece of a creature: the trunk grabs it.
    Esine,    ///< An item: the trunk makes it dynamic and grabs it.
    Elain,    ///< A creature: the trunk grabs it, predators hunt it, it bleeds.
    Ulkona,   ///< Outside: the world's boundary ignores it.

    Runko, Kivi, Isoelain, Jalka, Karsapaa, Isoesine, Keihas, Keihaspaa, Kirveentera, Sirkkeli, Vehje, Lepakko,
    Hamy, Kala, Kalasuu, Lumipallo, Bambu, Luukku, Sarana, Lukko, Kongi, Kongipidike, Paatti, Pata, Paviljonki,
    Polkky, Rajaytinnappi, Reunus, Neste, Jaa, Tuli, Kiintee, Valomaski, Hohto, Vipu, EiPala, Pimeys, Alkulampi,
    Laatikko, Nuoli, Jeejee, Kukkuu, EiOtetta, Gravituki, Mutainen,
};
// clang-format on

/// What an object means for winning the level.
enum class Objective {
    None = 0,
    Deliver = 1, ///< Bring it to the goal.
    Destroy = 2, ///< Any loss of it counts as a delivery.
    Protect = 3, ///< Losing it loses the level.
    Ignite = 4,  ///< Becomes Deliver once it burns.
};

/// What a blast or a blade does to an object. With no mode at all, a blast doesn't even push it.
enum class BreakMode {
    ShredPending = -3,
    CutPending = -2,
    Never = 0,       ///< Pushed, never broken.
    LostInPlace = 1, ///< A blast makes it count as lost.
    CutLoose = 2,    ///< Falls off its `jointti`.
    Shred = 3,       ///< Breaks into its pieces.
    SnakeHead = 4,   ///< A blast kills it.
};

/// The state of a trunk's tip.
enum class Grip {
    Free = 0,
    Pending = 1,
    Holding = 2,
    Blocked = 3, ///< It has just let go, and grabs nothing for a while.
};

enum class GoalPhase { Closed = 1, Open = 2 };

/// The state of a sense, or of a pair of jaws.
enum class Readiness { Off = 0, Ready = 1, Busy = 2 };

} // namespace ronkoland
