#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"
#include "chapters/set_pieces/hidden_anchor.hpp"
#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {

/// The way in is behind the waterfall: drop from the bluff through the stream, which pulls twice as hard, and duck
/// under the bluff into the cave past the spears.
void level1() {
    level.taustakuva = "viidakko";
    setUp({.aika = 40, .aika2 = 40, .z = 0.5});
    teeReunat(false, true, false, false);

    // The bluff the heroes start on, and the cave under it.
    teeMaata(1, 2, 1110, 250, 0, 3.2, 0);
    teeMaata(4, 2, 880, 330, 0, 2.4, 0);
    teeMaata(1, 2, 1180, 880, 0, 3, 1);
    teeMaata(3, 2, 1210, 770, 0, 2.2, 0);
    teeTaustaPala(2, 540, 250, 0, 2.4, true);
    teeKeihas(955, 420, 140, 0.8, true, true);
    teeKeihas(1000, 400, 150, 0.8, true, true);
    teeKeihas(985, 715, -140, 0.8, true, true);
    teeKeihas(1030, 730, -150, 0.8, true, true);

    // The pool at the foot of the fall, with two more spears in it where the stream lands.
    teeMaata(1, 2, 560, 930, 0, 3.6, 0);
    teeMaata(3, 2, 70, 730, 0, 3.2, 1);
    teeMaata(4, 2, -30, 600, 0, 2.6, 1);
    teeVesi(2, 1, 540, 780, 0, 2.54, 1);
    teeKala(1, 330, 760, 0, 1);
    teeKala(1, 760, 790, 0, 0.9);
    teeVesiputous(830, 300, -90, 2, false, true);
    teeKeihas(520, 770, -80, 0.8, true, true);
    teeKeihas(590, 780, -100, 0.8, true, true);

    placeHeroes({1150, 120}, {1230, 120});
    teeMaali(1170, 610, 1.2);
    setTarget(0, ">M");
}

/// The goal is locked in a chamber at the foot of the shaft, and three snakes patrol its door. Bring a stick of
/// dynamite down, let it fall against the lock, and keep well clear.
void level2() {
    setUp({.aika = 50, .aika2 = 40, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);

    // The shaft: a floor, the chamber's roof, and ledges on the way down.
    teeMaata(1, 2, 1300, 150, -90, 1.5, 0);
    teeMaata(1, 2, 1310, 680, -90, 1.6, 1);
    teeMaata(1, 2, 1040, 150, 90, 1.7, 0);
    teeMaata(3, 2, 1000, 40, -90, 1.6, 1);
    teeMaata(4, 2, 640, 720, -90, 2.2, 0);
    teeMaata(4, 2, 420, 90, -90, 2.6, 1);
    teeMaata(2, 2, -40, 120, -90, 2.2, 0);
    teeMaata(2, 2, -40, 680, -90, 2.2, 1);
    teeMaata(3, 2, 240, 760, -90, 1.6, 0);
    teeTaustaSeitti(1, 150, 680, -90, 1.4, true);

    // The chamber's door, locked, and its guards. A lock cut loose drops into the cleft beside the door.
    teeLuukku(1, 1250, 330, 180, 0.8, 1, false, true, 0, false, false, false, -120, 30);
    teeKaarme(2, 6, 1200, 560, -90, 0.8);
    teeKaarme(2, 6, 1200, 650, -90, 1);
    teeKaarme(2, 6, 1200, 740, -90, 0.9);
    teeSuupala(1, 1210, 610, -90, 0.7);

    // The blasting store on the ledges.
    teeDynamiitti(505, 680, -90, 1.75, 250);
    teeDynamiitti(505, 765, -90, 1.75, 250);
    teeLaatikko(170, 705, -90, 1.6);
    teeLaatikko(170, 625, -90, 1.6);

    placeHeroes({280, 80}, {280, 180});
    teeMaali(1150, 180, 1.1);
    teePimeys(5, 100, 0, 0.6, -90, 5, -5);
    setTarget(0, ">M");
}

/// Deep in the dark, a beam hangs across the mouth of the goal's tunnel. Flip the lever up by the way in, and
/// while the beam slowly lifts, go down past the saws in the lantern's light.
void level3() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);

    // The way in, with the lever.
    teeMaata(4, 2, 420, 90, -90, 2.6, 1);
    teeMaata(2, 2, -40, 400, -90, 2.4, 0);
    teeMaata(4, 2, 120, 60, 90, 1.6, 1);

    // The tunnel to the goal, and the shaft down to the pool.
    teeMaata(1, 2, 650, 160, 90, 1.6, 0);
    teeMaata(1, 2, 910, 160, -90, 1.6, 0);
    teeMaata(1, 2, 1330, 420, -90, 3.6, 0);
    teeMaata(3, 2, 560, 760, 90, 1.4, 0);
    teeMaata(4, 2, 1200, 60, -90, 1.4, 1);
    teeVesi(2, 1, 1150, 420, -90, 1.68);
    teeSirkkeli(480, 700, 1, -1);
    teeSirkkeli(1000, 775, 1, -1);
    teeKeihas(925, 360, 90, 0.8, true);
    teeTaustaSeitti(2, 780, 660, 0, 1);
    teeKaarme(2, 6, 1000, 470, -90, 1);
    teeKaarme(2, 6, 1000, 250, -90, 0.9);
    teePaakallo(835, 120, -90, 0.8);
    teePaakallo(1000, 700, -90, 0.8);

    hangLantern({330, 420}, {.power = 2, .light = 1, .scale = 1, .links = 14});
    const Object gate = withType(BodyType::Kinematic, teePolkky(2, 700, 340, 10, 1.1));
    gate->toFront();
    teeVipu(LeverAction::Turn, gate, 60, 380, 10, 1.5, 90, 0, 5000);

    placeHeroes({280, 80}, {280, 180});
    teeMaali(780, 90, 1);
    setTarget(0, ">M");
}

/// The miners' maze, four floors deep and almost black. Take the lantern along, and wind down past the spiders,
/// the great saw and the sticks of dynamite that the miners left lying about: a knock sets them off.
void level4() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.3, .turned = true});
    teeReunat(true, false, true, false);

    // The roof, three floors, and the bottom.
    teeMaata(1, 2, -10, 600, 90, 3.4, 0);
    teeMaata(1, 2, -10, 200, 90, 3.4, 0);
    teeMaata(1, 2, 330, 660, -90, 3, 0);
    teeMaata(1, 2, 330, 360, -90, 3, 0);
    teeMaata(1, 2, 640, 420, -90, 3, 0);
    teeMaata(1, 2, 640, 120, -90, 3, 0);
    teeMaata(1, 2, 950, 690, -90, 3, 0);
    teeMaata(1, 2, 950, 400, -90, 3, 0);
    teeMaata(1, 2, 1270, 650, -90, 3, 0);
    teeMaata(1, 2, 1270, 350, -90, 3, 0);
    teeMaata(1, 2, 1270, 50, -90, 3, 0);
    teeMaata(4, 2, 410, 500, 90, 1.2, 0);
    teeMaata(4, 2, 720, 240, 90, 1.2, 1);
    teeMaata(4, 2, 1030, 550, 90, 1.2, 0);
    teeMaata(3, 2, 800, 780, 0, 1.6, 0);
    teeMaata(4, 2, 880, 40, -90, 1.4, 0);
    teeMaata(3, 2, 200, 760, -90, 1.4, 0);
    teeMaata(4, 2, 180, 80, -90, 1.2, 0);
    teeMaata(2, 2, 1120, 820, 0, 1.5, 0);

    // The second floor: a still spider, a stick and the spears by the drop.
    withSpider(teeTaustaSeitti(2, 480, 60, 0, 1), SpiderKind::Still, {0, 0}, -90, 1.2);
    teeSuupala(1, 470, 110, -90, 1);
    teeDynamiitti(560, 400, 0, 2.9);
    teeLaatikko(570, 240, -90, 2, true, true);
    teeKeihas(560, 550, 180, 0.6, true, true);
    teeKeihas(560, 500, 180, 0.6, true, true);

    // The third floor: a spider that pounces, a stronger stick, the store and its barrels.
    withSpider(teeTaustaSeitti(2, 780, 730, 0, 1), SpiderKind::Pouncing, {0, 0}, -90, 1.2);
    teeSuupala(1, 800, 660, -90, 1);
    teeDynamiitti(880, 500, 0, 2.3, 500);
    teeLaatikko(880, 600, -90, 2, true, true);
    teeLaatikko(880, 540, -90, 2);
    teeTynnyri(1, 790, 40, -90, 1.2, false, true);
    teeKeihas(872, 300, 180, 0.6, true, true);
    teeKeihas(872, 250, 180, 0.6, true, true);

    // The bottom: the great saw at the foot of the last drop, the biggest stick, and the way home.
    teeSirkkeli(1110, -10, 4, -1);
    teeDynamiitti(1200, 330, 0, 3.6);
    teeTynnyri(2, 1190, 160, -90, 1.2);
    teeKeihas(1192, 500, 180, 0.6, true, true);
    teeTaustaSeitti(1, 0, 800, -90, 1, true);

    teeLyhty(6, 255, 560, -90, 1, 0.97);
    placeHeroes({240, 710}, {240, 630});
    teeMaali(1150, 690, 1.6);
    setTarget(0, ">M");
}

/// The goal is shut in a chamber above a rock plug. The lever that drops the plug is at the far end, past a trapdoor
/// over a spear and a statue that shoves. Then up through the hole, between the hanging snakes.
void level5() {
    level.ohjeistus = 9;
    setUp({.aika = 90, .aika2 = 60, .z = 0.5});
    teeReunat(true, true, true, true);

    // The cave floor with its pit, the walls and the roof.
    teeMaata(1, 2, 210, 870, 0, 3.6, 0);
    teeMaata(1, 2, 1050, 870, 0, 3.6, 1);
    teeMaata(3, 2, 630, 930, 0, 1.2, 0);
    teeMaata(3, 2, 40, 620, 0, 2.2, 0);
    teeMaata(1, 2, 300, -40, 180, 4, 0);
    teeMaata(4, 2, 520, 60, 180, 1.6, 1);
    teeMaata(4, 2, 30, 200, 90, 1.8, 0);
    teeMaata(1, 2, 1000, -30, 180, 3, 1);
    teeKeihas(630, 850, -90, 0.8, true, true);
    teeLuukku(2, 702, 755, 0, 1, -1, false, false);

    // The goal's chamber, its floor and the plug in it.
    teeKivipaasi(8, 1, 712, 185, 0, 1.25, 1, true);
    teeKivipaasi(9, 1, 827, 372, 0, 0.86, 1, true);
    teeKivipaasi(5, 1, 280, 735, 0, 0.8, 1, true);
    teeKivipaasi(4, 1, 25, 360, 0, 0.6, 1, true);
    const Object pin = hiddenAnchor({1110, 440});
    const Object plug = withType(BodyType::Dynamic, teeMaata(4, 2, 1110, 440, 0, 3.766, 1));
    weld(pin, plug, pin->position());
    teeVipu(LeverAction::Remove, pin, 40, 360, 0, 1.5);

    // The webs, the guards of the hole, and the statue.
    withSpider(teeTaustaSeitti(1, 1150, 130, 0, 1.2), SpiderKind::Pouncing, {-20, 40}, 0, 1);
    withSpider(teeTaustaSeitti(2, 200, 460, 0, 0.9), SpiderKind::Still, {0, 0}, 0, 1);
    teeKaarme(2, 10, 790, 522, 0, 1, false);
    teeKaarme(2, 8, 900, 492, 0, 1, false);
    teeSoihtu(2, 690, 250, 0, 1, false, -1);
    teeNorsuPatsas(2, 280, 640, 0, 0.4, -1);

    // Where the heroes start: the barrel, an unlit lantern and a sign to the lever.
    teeTynnyri(1, 1210, 690, 0, 1);
    teeLyhty(0, 1110, 720, 0, 1);
    teeOhjekyltti(7, 1, 900, 640, 0, 1, 1, 1);

    placeHeroes({1000, 680}, {1080, 680});
    teeMaali(1080, 190, 1.3);
    setTarget(0, ">M");
}

/// The miners' blasting store, on a shelf of rock in the dark, with its fuse already lit: three calves have strayed
/// in among the sticks. Fly out past the crocodiles' pit to the goal before the store goes up, or first drop the
/// sticks into the pit, where the blast can do no harm.
void level15() {
    setUp({.aika = 40, .aika2 = 30, .z = 0.5});
    teeReunat(true, true, true, true);
    teeTaustaPala(3, -360, 260, 0, 1.3, true);

    // The shelf of the store, its roof, and the gallery under it propped on timbers.
    teeMaata(1, 2, 260, 500, 0, 4.4, 0);
    teeMaata(1, 2, 260, -30, 180, 3.4, 0);
    teeMaata(4, 2, 660, 60, 180, 1.6, 1);
    teeKivipaasi(8, 3, 130, 680, 0, 0.55, 1, true);
    teeKivipaasi(8, 3, 420, 680, 0, 0.55, 1, true);
    teeKivipaasi(9, 3, 270, 590, 0, 1.1, 1, true);

    // The pit, and the rock of the goal, with the miners' seesaw and its stones.
    teeMaata(2, 2, 560, 870, 0, 3.8, 0);
    teeMaata(3, 2, 1170, 760, 0, 3, 1);
    teeMaata(1, 2, 1180, 980, 0, 3, 1);
    teeMaata(4, 2, 1250, 200, 90, 1.8, 1);
    teeMaata(1, 2, 1050, -60, 180, 3, 1);
    teeTaustaSeitti(1, 1180, 90, 0, 1.2);
    teeKeihas(690, 740, -90, 0.8, true);
    teeKeihas(750, 745, -95, 0.8, true);
    teeKeihas(905, 760, -85, 0.8, true);
    teeKroko(540, 712, 0, 1.5, 1);
    teeKroko(830, 722, 0, 1.2, -1);
    teeKiikku(3, 1, 0, 0, 1070, 668, 0, 0.7, 1);
    teeKivi(1, 950, 670, 0, 0.4, false, true);
    teeKivi(1, 1215, 690, 0, 0.35, false, true);

    // The store: the lantern, the calves, and the sticks beside them.
    teeLyhty(2, 25, 370, 0, 1, 0.7);
    teeAjastin(1, 40);
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 260, 362, 0, 1.303);
        teePikkuNorsu(1, 320, 362, 0, 1.303, -1);
        teePikkuNorsu(1, 385, 360, 0, 1.4, -1);
    });
    teeDynamiitti(445, 370, 0, 1.5, 350);
    teeDynamiitti(520, 372, 0, 1.43, 350);
    teeDynamiitti(480, 335, 0, 1.543, 350);

    placeHeroes({100, 300}, {180, 300});
    teeMaali(1150, 330, 1);
    setTarget(0, ">M");
}

} // namespace ronkoland::chapter02
