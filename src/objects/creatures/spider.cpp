/*
 * Builds webs and spiders, and runs the hunt that links them. A contact with a strand stops
 * whatever touched it; if the web has a waiting hunter, it also starts a look, and a look that
 * sees the prey starts a pounce. The spider's state gates this chain: one flag spaces the looks
 * out and another marks a pounce under way. A hanging spider is welded to an anchor, and the
 * pounce moves both together.
 */
#include "objects/creatures/spider.hpp"

#include <algorithm>

#include "core/predators.hpp"
#include "core/stabs.hpp"
#include "objects/building_kit.hpp"
#include "objects/things/anchor.hpp"

namespace ronkoland {
namespace {

constexpr int kHunter = 2;
constexpr double kSpiderPictureScale = 0.7;
constexpr Vec2 kFrameSize{150, 135};
constexpr std::array kSequences{Sequence{"hamy1", 1, 1, 5000}, Sequence{"hamy2", 1, 4, 500}};
constexpr Outline kBody{{-26, -10}, {-6, -20}, {22, -20}, {26, -5}, {3, 15}, {-8, 15}, {-25, 3}};

constexpr double kWebPictureScale = 2;
// Bands from the web's top edge to its right edge, so a mirrored web has them on the left.
constexpr std::array kCornerStrands{
    Outline{{-60, -160}, {0, -160}, {190, 50}, {190, 80}},
    Outline{{40, -160}, {80, -160}, {190, -30}, {190, 10}},
};
constexpr std::array kWheelStrands{
    Outline{{-160, -150}, {-120, -150}, {-70, 150}, {-110, 150}},
    Outline{{-60, -150}, {-20, -150}, {30, 150}, {-10, 150}},
    Outline{{40, -150}, {80, -150}, {130, 150}, {90, 150}},
};

constexpr double kLookTime = 20;
constexpr double kReactionTime = 50;
constexpr double kShortPounceReach = 250;
constexpr double kShortPounceTime = 1000;
constexpr double kLongPounceTime = 1500;

// Picks one of four fixed angles by quadrant, with y growing downwards: prey at {100, -50} from
// the spider gives -20. Prey straight above or below counts as being on the left.
double pounceAngle(Vec2 way) {
    if (way.x > 0) {
        return way.y > 0 ? 40 : -20;
    }
    return way.y > 0 ? 130 : -110;
}

void pounce(Object spider, Vec2 prey) {
    const Vec2 way = prey - spider->position();
    // The larger of the two offsets decides, not the true distance: with `z` 1, {200, -260} is far
    // because 260 exceeds 250, and takes 1500 ms.
    const bool isFar = std::max(std::abs(way.x), std::abs(way.y)) > kShortPounceReach * level.z;
    const double time = isFar ? kLongPounceTime : kShortPounceTime;

    Spider& state = spider->state<Spider>();
    state.hamyliikkuu = true;
    // Aimed at where the prey was when seen; its later movement is not followed. Only kind 2 comes
    // here, so the anchor and the sprite played below exist.
    state.trans =
        tween(spider->ankkuri, {.time = time, .position = prey, .rotation = pounceAngle(way), .onComplete = [spider] {
                                    if (spider && isPlayingOrResuming()) {
                                        stopSpider(spider);
                                    }
                                }});
    state.trans2 = tween(spider, {.time = time, .position = prey});
    spider->sprite().play("hamy2");
}

bool isLyingInWait(Object spider) { return spider->nro == kHunter && !spider->state<Spider>().hamyliikkuu; }

/// The rule of a web.
void onSeittiCollision(Object web, const Contact& contact) {
    const Object prey = contact.other;
    // Done before the checks, so that a web without a spider still stops things.
    prey->body().setVelocity({});

    const Object spider = web->hamy;
    if (!web->onHamy || !spider || prey->tyyppi != Tyyppi::Elain || play.paussi || !isLyingInWait(spider) ||
        spider->state<Spider>().onPaussilla) {
        return;
    }
    // Crossing a web can touch several strands in quick succession; this lets at most one look
    // start in 20 ms.
    spider->state<Spider>().onPaussilla = true;
    later(kLookTime, {spider}, [spider] { spider->state<Spider>().onPaussilla = false; });
    lookAt(spider, prey, Nameless::AreSeenThrough, kReactionTime, [spider, prey](bool seen) {
        // A look is over before its pounce starts, so an earlier one may have sent the spider off by now.
        if (seen && isLyingInWait(spider)) {
            pounce(spider, prey->position());
        }
    });
}

Look spiderLook(int kind) {
    if (kind == kHunter) {
        return Sprite("kuvat/HamyHakki-2-spritet.png", kFrameSize, kSequences);
    }
    return Image("kuvat/HamyHakki-1.png");
}

} // namespace

Object teeHamahakki(Object web, int kind, double dx, double dy, double rotation, double scale) {
    if (!hasKind("teeHamahakki", kind, 0, kHunter)) {
        return {};
    }
    const double unit = level.z * scale;
    // The web is used for its position alone; its `hamy` and `onHamy` are left to the caller.
    const Vec2 position = (web ? web->position() : Vec2{}) + Vec2{dx, dy};
    const Object spider = newObject(layers.runkoGroup, spiderLook(kind), position, kSpiderPictureScale * unit);
    spider->setRotation(rotation);
    spider->myName = "hamy";
    spider->tyyppi = Tyyppi::Hamy;
    spider->maali = building.maaliksi;
    spider->nro = kind;
    spider->skaala = scale;
    spider->gravi = 0.1;
    spider->palasiksi = BreakMode::LostInPlace;
    spider->palava = true;
    spider->katseblokki = true;
    spider->lujuus = 999;
    spider->density = 10;
    addLooseBody(spider, solid(kBody, unit, {spider->density, 0.8, 0.15}));
    spider->setRule(onPistosCollision);

    if (kind > 0) {
        spider->ankkuri = teeAnkkuri(true);
        // A new anchor stands at a fixed place, so it is brought to the spider before the weld.
        spider->ankkuri->setPosition(position);
        spider->jointti = weld(spider, spider->ankkuri, position);
    }
    return spider;
}

Object teeTaustaSeitti(int kind, double x, double y, double rotation, double scale, bool mirror) {
    if (!hasKind("teeTaustaSeitti", kind, 1, 2)) {
        return {};
    }
    // A negative x flips the picture and the strands alike; a wheel ignores `mirror`.
    const Vec2 unit = mirrored(level.z * scale, mirror && kind == 1 ? -1 : 1);
    const Object web =
        newObject(layers.runkoGroup, Image(fmt::format("kuvat/seitti{}.png", kind)), {x, y}, unit * kWebPictureScale);
    web->setRotation(rotation);
    web->setAlpha(0.8);
    web->myName = "taustaseitti";
    web->maali = building.maaliksi;
    web->nro = kind;
    web->skaala = scale;
    web->palava = true;
    web->addBody(BodyType::Static, sensors(kind == 1 ? Outlines(kCornerStrands) : kWheelStrands, unit));
    web->setRule(onSeittiCollision);
    return web;
}

} // namespace ronkoland
