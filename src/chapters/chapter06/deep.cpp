#include <tuple>
#include <utility>

#include "chapters/chapter06/levels.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::chapter06 {

namespace {

/// A fixed brown pillar standing on the floor, or on whatever is at `foot`, up to `top`.
void post(double x, double top, double foot = 800) { brownSlab(8, x, (top + foot) / 2, 0, (foot - top) / 347); }

/// A loose slab of the wreck's timber-brown stone, which sinks where it is let go.
Object looseSlab(int kind, double x, double y, double rotation, double scale, bool shortened = false,
                 bool light = false) {
    return tinted({170, 100, 50}, teeKivipaasi(kind, 1, x, y, rotation, scale, 1, false, shortened, light));
}

} // namespace

/// The galley: the coin lies in the pantry high on the wall, and a saw hangs on its chain in the pantry's door. The
/// lever that hangs from the deck out in the hold swings the beam beside the door, which slowly shoves the saw aside
/// and holds it there. The cook's three piranhas are shut in their tank in the far corner.
void level9() {
    level.taustakuva = "puu";
    setUp({.aika = 65, .aika2 = 55, .z = 0.6});
    teeReunat(false, true, false, true);
    seaWater({700, 400}, 7);

    rockOverhead(1, 1);
    seaRock(1, 130, 808, 0, 1.3);
    seaRock(2, 420, 815, 0, 1.3, 1);
    seaRock(1, 700, 808, 0, 1.3, 1);
    seaRock(2, 980, 815, 0, 1.3);
    seaRock(1, 1220, 805, 0, 1);
    seaRock(2, -30, 650, 90, 1.1);
    seaRock(1, 1310, 600, -90, 1.1);

    // The pantry: a floor and a roof on the wall, with a trapdoor by the wall in the roof, and the cradle for the coin.
    teeLuukku(1, 0, 260, 0, 0.8, 1, false, false);
    brownSlab(9, 235, 260, 0, 0.3);
    brownSlab(9, 150, 620, 0, 0.9);
    post(150, 520, 612);
    cradle(150, 520);
    teeTynnyri(1, 60, 582, 180, 0.5);
    teeTynnyri(2, 235, 582, 180, 0.5);
    teeTynnyri(3, 120, 735, 180, 0.6);

    // The saw in the door, and the beam that shoves it aside.
    const Object saw = withType(BodyType::Dynamic, teeSirkkeli(350, 420, 1, 0));
    teePiuha(1, 15, 350, 0, 0, 1.5, teeAnkkuri(), saw);
    saw->toFront();
    const Object beam = withType(BodyType::Kinematic, teePolkky(2, 286, 160, 90, 1.5, true));
    teeVipu(LeverAction::Turn, beam, 700, 45, 95, 1.2, 60, 0, 5000);

    // The piranhas' tank.
    brownSlab(9, 1140, 120, 0, 0.8);
    brownSlab(9, 1140, 330, 0, 0.8);
    brownSlab(8, 1005, 225, 0, 0.6);
    brownSlab(8, 1268, 225, 0, 0.6);
    for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{{1080, 200}, {1170, 260}, {1200, 180}}) {
        teeKala(2, x, y, 180, 0.6);
    }

    teeTykki(900, 735, 0, 1, -1);
    teeKala(1, 700, 300, 0, 0.7);
    teeKala(1, 800, 550, 180, 0.6);

    coins({{{150, 480}, 1.4}});

    placeHeroes({760, 720}, {860, 640});
    teeMaali(1180, 690);
    bubbles();
    setTarget(1, "g");
}

/// The rockfall: slabs have come down from the wreck's side into a heap on the sea floor, and the coin lies in a cradle
/// on the one post still standing among them. A piranha keeps the corner above the heap; come at the post low, along
/// the floor past the fruit and out of its sight, and leave the way you came.
void level10() {
    level.taustakuva = "puu";
    setUp({.aika = 90, .aika2 = 70, .z = 0.6});
    teeReunat(false, false, false, true);
    seaWater({700, 400}, 7);

    rockOverhead(2, 1);
    seaRock(2, 140, 812, 0, 1.3, 1);
    seaRock(1, 430, 808, 0, 1.3);
    seaRock(2, 720, 815, 0, 1.3);
    seaRock(1, 1000, 808, 0, 1.3, 1);
    seaRock(2, 1230, 800, 0, 1);
    seaRock(1, 1320, 250, -90, 1.3);
    seaRock(2, 1310, 620, -90, 1.2, 1);

    // The heap round the post, and the slabs that slid furthest.
    post(1000, 470);
    cradle(1000, 470);
    looseSlab(9, 860, 735, 0, 0.7);
    looseSlab(9, 1140, 735, 0, 0.6);
    looseSlab(8, 930, 640, -35, 0.6, true);
    looseSlab(8, 1075, 645, 35, 0.6, true);
    looseSlab(8, 1200, 690, 0, 0.4, true, true);
    looseSlab(9, 860, 690, 0, 0.5);

    teeTykki(330, 735, 0, 1, 1);
    teeSuupala(4, 540, 740, 0, 0.45);
    teeSuupala(3, 600, 750, 0, 0.45);
    teeSuupala(1, 660, 752, 20, 0.45);

    coins({{{1000, 430}, 1.4}});
    teeKala(2, 1150, 150, 180, 0.6);
    teeKala(1, 400, 300, 0, 0.7);
    teeKala(1, 600, 500, 180, 0.6);

    placeHeroes({150, 700}, {250, 600});
    teeMaali(120, 450);
    bubbles();
    setTarget(1, "g");
}

/// The counting room: the five coins stand together in cradles on the posts of a room high in the corner, whose door
/// is shut by a beam that hangs from the post at its side. The lever on the block out in the hold swings the beam up
/// and away, past a slow saw, and the goal waits inside the door. Below, a belt carries the bilge's clutter
/// to the wheel at its end.
void level11() {
    level.taustakuva = "puu";
    setUp({.aika = 80, .aika2 = 60, .z = 0.6});
    teeReunat(false, true, false, true);
    seaWater({700, 400}, 7);

    rockOverhead(2, 1);
    seaRock(2, 130, 812, 0, 1.3);
    seaRock(1, 420, 808, 0, 1.3, 1);
    seaRock(2, 700, 815, 0, 1.3, 1);
    seaRock(1, 980, 808, 0, 1.3);
    seaRock(2, 1220, 812, 0, 1, 1);

    // The counting room: its floor, the posts on it, and the post at its door with the beam that shuts it.
    brownSlab(9, 275, 410, 0, 1.6);
    for (const double x : {90, 180, 270, 360, 450}) {
        post(x, 270, 400);
        cradle(x, 270, 0.55);
    }
    brownSlab(8, 650, 140, 0, 0.6);
    const Object gate = withType(BodyType::Kinematic, teePolkky(2, 650, 250, 143, 1.5, true));
    brownSlab(5, 1120, 520, 0, 0.6);
    post(1120, 550);
    teeVipu(LeverAction::Turn, gate, 1120, 480, 275, 1.5, 30, 0, 2000);
    teeSirkkeli(700, 520, 1, -0.01);
    teeSirkkeli(1050, 130, 1, 0.01);

    // The belt along the floor, with the clutter on it.
    teeLiukuhihna(420, 720, 0, 1.3, 1, BeltEnd::None, BeltEnd::Gear, 0.8);
    teePaakallo(250, 680, 0, 1);
    teePaakallo(560, 680, 30, 0.9);
    teeSuupala(1, 45, 385, 0, 0.5);
    teeSuupala(1, 225, 385, 20, 0.5);
    teeLaatikko(420, 680, 0, 1);

    objectives(Objective::Destroy, [] {
        for (const double x : {90, 180, 270, 360, 450}) {
            teeRaha(1, x, 228, 0, 1.2);
        }
    });
    teeKala(1, 900, 400, 180, 0.7);
    teeKala(1, 640, 620, 0, 0.6);

    placeHeroes({1190, 660}, {1240, 540});
    teeMaali(520, 345);
    bubbles();
    setTarget(5, "ggggg");
}

/// The float loft: pairs of strong floats are trapped under the shelves up the left of the hold, pressing hard against
/// them, and a trapdoor held down by a metal crate keeps the last pair in. The coin sits high on the right, over a
/// slick seesaw; climb past the shelves without knocking the floats loose into your way, or set them free on purpose.
void level12() {
    level.taustakuva = "puu";
    setUp({.aika = 80, .aika2 = 60, .z = 0.6});
    teeReunat(false, true, false, true);
    seaWater({700, 400}, 7);

    rockOverhead(1, 0);
    seaRock(1, 120, 808, 0, 1.3, 1);
    seaRock(2, 420, 815, 0, 1.3);
    seaRock(1, 700, 810, 0, 1.3);
    seaRock(2, 980, 815, 0, 1.3, 1);
    seaRock(1, 1220, 805, 0, 1);
    seaRock(1, 1310, 300, -90, 1.2);
    seaRock(2, -30, 620, 90, 1.1, 1);

    // The shelves, each with a pair of floats pressed up under it: two run out from the hull, and the middle one
    // hangs from the deck on a post.
    post(300, 30, 334);
    for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{{80, 520}, {300, 340}, {80, 180}}) {
        brownSlab(9, x, y, 0, 0.45);
        for (const double dx : {-35.0, 35.0}) {
            teeKookos(x + dx, y + 45, 0, 2)->gravi = -5;
        }
    }
    // The trapdoor over the last pair, held shut by a metal crate.
    brownSlab(8, 470, 720, 0, 0.45);
    brownSlab(8, 625, 720, 0, 0.45);
    teeLuukku(1, 470, 640, 0, 0.6, 1, false, false);
    teeLaatikko(540, 600, 0, 1.1, true, true);
    for (const double x : {520.0, 580.0}) {
        teeKookos(x, 690, 0, 2)->gravi = -5;
    }

    // The coin's perch high on the right, above the slick seesaw with the other crates on it.
    brownSlab(9, 1180, 300, 0, 0.5);
    teeKiikku(3, 1, 0, 0, 900, 690, 0, 1.5, 1, false, false, true);
    teeLaatikko(760, 640, 0, 1.1, true, true);
    teeLaatikko(1030, 650, 0, 1);
    teeTykki(250, 735, 0, 1, -1);

    coins({{{1150, 265}, 1.6}});
    teeKala(1, 700, 200, 0, 0.7);
    teeKala(1, 900, 420, 180, 0.6);
    teeKala(1, 640, 560, 0, 0.8);

    placeHeroes({120, 720}, {360, 720});
    teeMaali(1200, 700);
    bubbles();
    setTarget(1, "g");
}

/// The mill hold: two saw wheels rest idle on their hubs high across the hold, and the gold lies below them, in
/// cradles on the posts of the old mill floor, on a shelf by the hull's hatch and on the bare hub of a third wheel
/// that is long gone. Five levers stud the walls, the deck and the floor; brush one, or strike a wheel, and it spins
/// up overhead. Keep low, under its reach.
void level13() {
    level.taustakuva = "puu";
    setUp({.aika = 90, .aika2 = 70, .z = 0.6});
    teeReunat(false, true, false, true);
    seaWater({700, 400}, 7);

    deck();
    seaRock(1, 120, 808, 0, 1.3);
    seaRock(2, 430, 815, 0, 1.3, 1);
    seaRock(1, 720, 810, 0, 1.3, 1);
    seaRock(2, 1000, 815, 0, 1.3);
    seaRock(1, 1220, 805, 0, 1, 1);
    seaRock(1, -30, 640, 90, 1.2, 1);
    seaRock(1, 1310, 640, -90, 1.2);

    // Each wheel's right arm is the heavier, and rests on a bracket of its hub until something strikes it.
    const Object right = freeSawRig({836, 250}, 1, {151, 156});
    const Object left = freeSawRig({336, 250}, 1, {150, 155});
    brownSlab(5, 398, 269, 0, 0.35);
    brownSlab(5, 898, 269, 0, 0.35);
    // The bare hub stands on a pillar between the wheels, below the reach of either, and the old mill floor's posts
    // stand round it, each with a cradle for a coin.
    brownSlab(8, 586, 740, 0, 0.3);
    rigHub({586, 660}, 1.422, 0);
    cradle(586, 618);
    brownSlab(9, 1245, 450, 0, 0.2);
    cradle(1235, 436);
    for (const auto& [x, top] :
         std::initializer_list<std::pair<double, double>>{{150, 590}, {330, 620}, {800, 610}, {980, 590}}) {
        post(x, top);
        cradle(x, top);
    }
    spinLever(left, {25, 500}, 0, 5, 1.2);
    spinLever(left, {150, 40}, 90, -175, 1.2);
    spinLever(right, {640, 40}, 90, -175, 1.2);
    spinLever(right, {1255, 600}, 180, -175, 1.2);
    spinLever(right, {1010, 775}, -90, -175, 1.2);

    // A hatch in the hull hangs shut on the right wall, and a metal crate has come to rest on the floor.
    teeLuukku(1, 1262, 300, 90, 0.5, 1, false, false);
    teeLaatikko(460, 742, 0, 1.1, true, true);

    coins({{{586, 540}, 2.156},
           {{150, 545}, 1.4},
           {{330, 580}, 1},
           {{800, 570}, 1.6},
           {{980, 550}, 1.2},
           {{1235, 400}, 1.4}});
    teeKala(1, 1130, 380, 180, 0.7);
    teeKala(1, 1100, 560, 180, 0.6);
    teeKala(1, 1180, 470, 0, 0.8);

    placeHeroes({240, 740}, {690, 740});
    teeMaali(1180, 700);
    bubbles();
    setTarget(6, "6g");
}

/// The drowned store: eight coins stand in pairs in cradles on the tops of four racks across the hold, and the cargo
/// lies strewn on the floor under and between them. Two piranhas are shut in the fish traps in the top corners; keep
/// low, out of their sight, and go from rack to rack.
void level14() {
    level.taustakuva = "puu";
    setUp({.aika = 99, .aika2 = 75, .z = 0.6});
    teeReunat(false, true, false, true);
    seaWater({700, 400}, 7);

    rockOverhead(2, 1);
    seaRock(2, 130, 812, 0, 1.3);
    seaRock(1, 420, 808, 0, 1.3, 1);
    seaRock(2, 700, 815, 0, 1.3, 1);
    seaRock(1, 980, 808, 0, 1.3);
    seaRock(2, 1220, 812, 0, 1, 1);
    seaRock(2, -30, 660, 90, 1.1);
    seaRock(2, 1310, 660, -90, 1.1, 1);
    const Object left = seaRock(4, 40, 770, 0, 0.6);
    teeVesikasvit(4, left, 40, 740, 0, 1, 70, 150, 90);
    const Object right = seaRock(4, 1240, 770, 0, 0.6, 1);
    teeVesikasvit(4, right, 1240, 740, 0, 1, 90, 160, 70);
    teeTaustaPala(2, 0, 120, 0, 1.6, true)->toBack();

    // The fish traps in the top corners.
    for (const double side : {-1.0, 1.0}) {
        brownSlab(9, 640 + side * 562, 40, 0, 0.45);
        brownSlab(9, 640 + side * 562, 200, 0, 0.45);
        brownSlab(8, 640 + side * 485, 120, 0, 0.5);
        brownSlab(8, 640 + side * 632, 120, 0, 0.5);
        teeKala(2, 640 + side * 570, 120, side < 0 ? 0 : 180, 0.6);
    }

    // The racks: a board on two legs each, the outer ones low and long, the inner ones higher, with a pair of
    // cradles on top.
    for (const double side : {-1.0, 1.0}) {
        for (const auto& [near, far, top] :
             std::initializer_list<std::tuple<double, double, double>>{{120, 320, 610}, {400, 560, 560}}) {
            const double left = side < 0 ? near : 1280 - far;
            const double right = side < 0 ? far : 1280 - near;
            brownSlab(9, (left + right) / 2, top + 9, 0, (right - left + 40) / 348);
            post(left, top + 24);
            post(right, top + 24);
            cradle(left + 50, top);
            cradle(right - 50, top);
        }
    }

    // The cargo, and a trapdoor fallen from the deck.
    teeLaatikko(220, 745, 0, 1);
    teeLaatikko(470, 745, 0, 0.9);
    teeLaatikko(1020, 745, 10, 1);
    teeTynnyri(1, 360, 735, 0, 0.6);
    teeTynnyri(2, 810, 735, 0, 0.6);
    teeTynnyri(3, 1100, 735, 0, 0.6, false, true);
    teeTynnyri(1, 1020, 690, 0, 0.5, false, true);
    teeTynnyri(2, 600, 745, 90, 0.6, false, true);
    teeLuukku(1, 660, 770, 0, 0.6, 1, false, false);

    objectives(Objective::Destroy, [] {
        for (const auto& [x, top, scale] :
             std::initializer_list<std::tuple<double, double, double>>{{170, 610, 1.2},
                                                                       {270, 610, 1.4},
                                                                       {450, 560, 1},
                                                                       {510, 560, 1.6},
                                                                       {770, 560, 1.2},
                                                                       {830, 560, 1.4},
                                                                       {1010, 610, 1},
                                                                       {1110, 610, 1.8}}) {
            teeRaha(1, x, top - 40, 0, scale);
        }
    });

    placeHeroes({640, 440}, {640, 330});
    teeMaali(640, 690);
    bubbles();
    setTarget(8, "8g");
}

} // namespace ronkoland::chapter06
