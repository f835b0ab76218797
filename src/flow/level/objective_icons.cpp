/*
 * Draws the level's objectives as a centred row on the card, reading level.plaani one character at
 * a time. Digits from 2 to 9 become a multiplier such as "3 X", and other characters are looked up
 * in a table of pictures. A character's place in the row depends on its index alone, while the
 * table's offset shifts just the picture. Matches set the row lower and drop most of those
 * offsets.
 */
#include "flow/level/objective_icons.hpp"

#include <algorithm>
#include <array>

#include "core/texts.hpp"

namespace ronkoland {
namespace {

constexpr double kSpacing = 133.3;
constexpr double kUsualSize = 0.35;

// An entry may stop after its picture, and then takes the usual size with no rotation or offset.
// Upper and lower case are different letters.
struct Icon {
    char letter;
    const char* picture;
    double size = kUsualSize; ///< As a share of kFullScreen.
    double rotation = 0;
    Vec2 offset;
};

// The lookup takes the first match, so a letter listed twice would never reach its later entry.
constexpr auto kIcons = std::to_array<Icon>({
    {'A', "kuvat/apinanen.png", 0.25},
    {'a', "kuvat/maali-ninjaapina.png"},
    {'b', "kuvat/bansku.png", 0.3, 30},
    {'B', "kuvat/luu.png", 0.5, -30},
    {'C', "kuvat/panda.png", 0.3},
    {'c', "kuvat/paakallo.png", 0.4},
    {'d', "kuvat/dynamiitti.jpg", 0.4},
    {'D', "kuvat/omppu1.png", 0.2},
    {'e', "kuvat/muna.png", 0.4},
    {'E', "kuvat/coconut.png", 0.6},
    {'f', "kuvat/kala.png", 0.3, -30},
    {'F', "kuvat/omppu2.png", 0.2},
    {'g', "kuvat/kultaraha1.png", 0.5},
    {'G', "kuvat/dynamiittipala1.png", 0.5},
    {'h', "kuvat/zombinorsu.png", 0.4},
    {'H', "kuvat/zombiapina.png", 0.4},
    {'i', "kuvat/zombiseepra.png", 0.4},
    {'I', "kuvat/ananas.png", 0.3},
    {'j', "kuvat/HamyHakki-1.png", 0.3},
    {'J', "kuvat/tynnyri2.png", 0.2},
    {'k', "kuvat/maali-kroko.png"},
    {'l', "kuvat/lentokone.png", 0.5, 0, {0, 79.98}},
    {'L', "kuvat/lyhty.png", 0.4},
    {'m', "kuvat/kart2.png", 0.5},
    {'M', "kuvat/maali-maali.png"},
    {'N', "kuvat/norsu1.png", 0.17, -10},
    {'n', "kuvat/pnorsukoko.png", 0.14, -70},
    {'p', "kuvat/postipaketti1.png", 0.4},
    {'P', "kuvat/lahjat.png", 0.75, 0, {53.32, 0}},
    {'q', "kuvat/norsu1.png", 0.17, -10, {-79.98, 0}},
    {'Q', "kuvat/norsu3.png", 0.17, 10, {79.98, 0}},
    {'z', "kuvat/seeprakuva.png", 0.2},
    {'Z', "kuvat/maali-poro.png"},
    {'+', "kuvat/vs.png", 0.5},
    {'>', "kuvat/maali-nuoli.png"},
});

// A character without an entry gets a stand-by picture at the usual size. The result is a copy, so
// the changes below leave the shared table as it is.
Icon iconFor(char letter) {
    const auto* found = std::ranges::find(kIcons, letter, &Icon::letter);
    Icon icon = found != kIcons.end() ? *found : Icon{letter, "kuvat/maali-jeejee.png"};
    if (letter == 'N' && settings.flikka) {
        icon.picture = "kuvat/norsu3.png";
    }
    // A match has its prize in the very middle, between the two heroes.
    if (game.tuplamatch && letter != 'q' && letter != 'Q') {
        icon.offset = {};
    }
    return icon;
}

void drawIcon(char letter, Vec2 place) {
    // 0 and 1 are not multipliers and go through the table like letters.
    if (letter >= '2' && letter <= '9') {
        gameText(layers.pelitiedot, fmt::format("{} X", letter), place, 106.64, kBlack)
            ->scaleBy(kFullScreen * kUsualSize);
        return;
    }
    const Icon icon = iconFor(letter);
    const NodeHandle image = newImage(layers.pelitiedot, icon.picture, place + icon.offset, kFullScreen * icon.size);
    image->setRotation(icon.rotation);
    // This comes after the size is set, since it flips the picture by multiplying its scale.
    if (letter == 'Q') {
        image->scaleBy({-1, 1});
    } else if (letter == 'G') {
        image->setTint(Color::grey(30));
    }
}

} // namespace

void teeMaalitListaan() {
    // Three characters span 2 * 133.3 = 266.6, so the first sits 133.3 left of the centre and the
    // second right on it. The size becomes a double before 1 is taken off, as an unsigned 0 would
    // wrap round to a huge number for an empty list.
    const double span = (static_cast<double>(level.plaani.size()) - 1) * kSpacing;
    Vec2 place{kCentre.x - span / 2, game.tuplamatch ? 360 : 320};
    for (const char letter : level.plaani) {
        drawIcon(letter, place);
        place.x += kSpacing;
    }
}

} // namespace ronkoland
