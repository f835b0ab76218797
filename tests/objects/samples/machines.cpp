/*
 * Enrols machines, structures and props, three families that often consist of several objects.
 * Options reach the constructors in two ways: as arguments, or through flags in building that must
 * be set just before the call. Where one object holds or moves another, the holder is built first
 * and its handle passed on. Samples with several objects spread them over the screen so that they
 * do not overlap.
 */
#include "objects/samples.hpp"

namespace ronkoland {
namespace {

constexpr double x = Samples::x;
constexpr double y = Samples::y;

// Called once with 1 and once with -1. The flip is part of each name, so the two rounds do not
// produce the same names, and it also mirrors the positions about the middle.
void listFlippableMachines(Samples& samples, int flip) {
    for (const bool lift : {false, true}) {
        samples.add(fmt::format("teeLiukuhihna-{}-flip{}", lift ? "lift" : "plain", flip), [=] {
            // Assigned for the plain belt too, so that a lift built earlier cannot leave the flag
            // on.
            building.onNostin = lift;
            // The belt starts 70 behind the middle as seen in its own direction: at x 570 for flip
            // 1, at 710 for flip -1.
            teeLiukuhihna(x - 70 * flip, y, level.okulma, 0.7, flip, BeltEnd::Gear, lift ? BeltEnd::None : BeltEnd::Saw,
                          2);
        });
    }
    samples.add(fmt::format("teeLiukuhihna-saw-to-gear-flip{}", flip),
                [=] { teeLiukuhihna(x - 70 * flip, y, level.okulma, 0.7, flip, BeltEnd::Saw, BeltEnd::Gear, 2); });
    samples.add(fmt::format("teeLiukuhihna-bare-flip{}", flip),
                [=] { teeLiukuhihna(x - 70 * flip, y, level.okulma, 0.7, flip, BeltEnd::None, BeltEnd::None); });
    samples.add(fmt::format("teeLuukku-flip{}", flip), [=] {
        // The last two distances are multiplied by level.z when the sample runs, so they follow
        // the size of the world it is built in.
        teeLuukku(1, x - 400 * flip, 200, 0, 1, flip, false, true, 0, false, false, true, 250 * flip * level.z,
                  50 * level.z);
        teeLuukku(2, x + 100 * flip, 200, 0, 1, flip, false, true, 90, true);
        teeLuukku(1, x - 300 * flip, 600, 0, 1, flip, true, false);
        teeLuukku(2, x + 100 * flip, 600, 0, 1, flip, true, false);
    });
    samples.add(fmt::format("teeKiikku-flip{}", flip), [=] {
        for (int plank = 1; plank <= 3; ++plank) {
            // The planks are 240 apart across the level's own vertical. Upright, planks 1, 2 and 3
            // lie at y 160, 400 and 640; in a turned level the row runs sideways instead.
            const Vec2 place = kCentre + Vec2{0, 240 * (plank - 2)}.rotated(level.okulma);
            // Planks 1 and 3 get fulcrum 2, plank 2 gets fulcrum 1.
            const int fulcrum = plank % 2 + 1;
            // Only a turned level needs an offset: {50, -50} for fulcrum 1 and {70, -70} for
            // fulcrum 2.
            const Vec2 offset = level.isTurned() ? Vec2{30 + 20 * fulcrum, -30 - 20 * fulcrum} : Vec2{};
            teeKiikku(plank, fulcrum, offset.x, offset.y, place.x, place.y, level.okulma, 1.3, flip, plank == 1,
                      plank == 2, plank == 3);
        }
    });
}

const Samples::Enrol kMachines("machines", [](Samples& samples) {
    listFlippableMachines(samples, 1);
    listFlippableMachines(samples, -1);
    samples.add("teeRatas", [] { teeRatas(x, y, level.okulma, 1.5, -50); });
    samples.add("teeVipu", [] {
        for (int action = 1; action <= 6; ++action) {
            // The beam comes first because the lever takes the object it acts on. Both share an x
            // from 100 to 1100, so the six pairs stand side by side.
            const Object beam = teePolkky(2, 200 * action - 100, 600, 0, 0.5, true);
            // Each lever is turned 45 degrees further than the one before, from 0 for action 1 to
            // -225 for action 6.
            teeVipu(LeverAction{action}, beam, 200 * action - 100, 300, 45 * (1 - action), 2, 100, 100, 500, 3, 0);
        }
    });
    samples.add("teeVipu-spin", [] {
        const Object rig = teePolkky(2, x, 600, 0, 0.5, true);
        teeVipu(LeverAction::Turn, rig, x, 300, 0, 2, 5, 0, 0, 0, 0, true);
    });
    samples.add("teePiuha", [] {
        for (const int direction : {0, 90, 180, -90}) {
            // Directions 0 and -90 use kind 1, 90 and 180 use kind 2. The one at 180 gets an empty
            // handle, which covers the case without an anchor.
            teePiuha(direction < 90 ? 1 : 2, 6, x, y, direction, 2, direction == 180 ? Object() : levelAnchor());
        }
    });
});

const Samples::Enrol kStructures("structures", [](Samples& samples) {
    samples.add("teeHylky", [] { teeHylky(x, y + 60, -90, 0.9); });
    samples.add("teeHylky-mast-down", [] { teeHylky(x, y + 60, -90, 0.9, true); });
    for (const int flip : {1, -1}) {
        samples.add(fmt::format("teeNorsuPatsas-flip{}", flip), [=] {
            teeNorsuPatsas(1, 300, y, level.okulma, 1, flip, true);
            teeNorsuPatsas(2, 900, y, level.okulma, 0.5, flip);
        });
    }
    samples.add("teeKiinaSilta", [] {
        teeKiinaSilta(x, 200, 0, 1, 1);
        teeKiinaSilta(x, 600, 0, 1, 0.5, true);
    });
    samples.add("teePaviljonki", [] {
        teePaviljonki(1, 260, y, level.okulma, 1, 1);
        teePaviljonki(2, 760, y, level.okulma, 1, 2);
        teePaviljonki(3, 1150, 200, level.okulma, 1, 1, 1);
        teePaviljonki(3, 1150, 600, level.okulma, 1, 1);
    });
    samples.add("teePaviljonki-stacks", [] {
        teePaviljonki(12, 380, 600, level.okulma, 1, 2);
        teePaviljonki(13, 950, 600, level.okulma, 1, 1);
    });
    for (const bool spiked : {false, true}) {
        samples.add(fmt::format("teeOlkikatto{}", spiked ? "-spiked" : ""), [=] {
            // The two flags are set to opposite values, so two samples show each of them on and
            // off.
            building.teepiikkei = spiked;
            building.katoistakiinni = !spiked;
            teeOlkikatto(x, y, level.okulma, 1.5);
        });
    }
    for (int design = 1; design <= 5; ++design) {
        samples.add(fmt::format("teeOlkiMaja-{}", design), [=] {
            // Written for every design, so that a request for spikes left over from another sample
            // cannot reach designs 2 to 5.
            building.teepiikkei = design == 1;
            teeOlkiMaja(design, x, 150, level.okulma, 1.5);
        });
    }
});

const Samples::Enrol kProps("props", [](Samples& samples) {
    samples.add("teeBambu", [] {
        for (int kind = 1; kind <= 5; ++kind) {
            teeBambu(kind, 220 * kind - 80, y, 0, 3, false);
            // The second bamboo of a kind is half as large, stands 110 to the right of the first
            // and has the other flags set.
            teeBambu(kind, 220 * kind + 30, y, 0, 1.5, true, false, true);
        }
    });
    samples.add("teeKivi-teeLumipallo", [] {
        for (int shape = 1; shape <= 3; ++shape) {
            // Each shape has a different one of the three flags set, so one sample covers them
            // all.
            teeKivi(shape, 380 * shape - 100, 200, 0, 1.3, shape == 1, shape == 2, shape == 3);
        }
        teeLumipallo(400, 600, 0, 2, levelAnchor());
        teeLumipallo(800, 600, level.okulma, 2, {}, true);
        // The rock is built as an argument, hence before the ball that is attached to it.
        teeLumipallo(1100, 600, 0, 1.5, teeKivi(1, 1100, 700, 0, 1, true));
    });
    samples.add("teeKongi-teeKiinaLyhty-teePuska", [] {
        // One gong carries the lantern and the three bushes, so its handle has to be kept until
        // they are built.
        const Object holder = teeKongi(250, 250, level.okulma, 2);
        teeKiinaLyhty(700, y, level.okulma, 2, holder);
        for (int number = 1; number <= 3; ++number) {
            teePuska(number, 1000, 250 * number - 100, 0, 2, holder);
        }
    });
    samples.add("teeTykki-teeNuija", [] {
        teeTykki(300, 200, 0, 2, 1);
        teeTykki(300, 550, -20, 2, -1);
        teeNuija(800, 200, level.okulma, 2);
    });
    samples.add("teePolkky-teePata-teeLuu", [] {
        teePolkky(1, x, 100, 0, 2);
        teePolkky(2, x, 280, 0, 2, true, true);
        teePata(400, 550, level.okulma, 2);
        teeLuu(900, 550, 0, 3);
    });
});

} // namespace
} // namespace ronkoland
