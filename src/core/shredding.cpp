/*
 * Breaks level objects into pieces or takes them off their joints. The BreakMode in palasiksi
 * carries the request: silppuriin turns Shred into ShredPending, and a moment later silppuri acts
 * on the pending mode and builds one new body for each outline in palat. Blades come in through
 * onSirkkeliCollision and cut, which leave it to tearApart to choose between shredding, cutting
 * loose and doing nothing.
 */
#include "core/shredding.hpp"

#include "core/creatures.hpp"
#include "core/effects.hpp"
#include "core/loss.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

void cutLoose(Object part) {
    part->jointti.remove();
    part->maali = Objective::None;
    if (const Object head = livingSnakeHead(part)) {
        killSnake(head);
        layers.maailmaoliot->insert(head);
        head->toBack();
    }
}

void makePiece(Object whole, int number, const Polygon& outline) {
    const Object piece =
        newObject(layers.maailmaoliot, Image(piecePicture(whole, number)), whole->position(), {whole->sx, whole->sy});
    piece->toBack();
    piece->setRotation(whole->rotation());
    piece->myName = "pala";
    piece->tyyppi = whole->palaEiTartu ? Tyyppi::EiPala : Tyyppi::Pala;
    // Only an Ignite objective passes to the pieces; with any other, the pieces count for nothing.
    piece->maali = whole->maali == Objective::Ignite ? Objective::Ignite : Objective::None;
    // Keeps a piece from being broken again: silppuriin leaves Never as it is, and silppuri does
    // nothing for it.
    piece->palasiksi = BreakMode::Never;
    piece->skaala = whole->skaala;
    piece->gravi = whole->gravi;

    Body& body = piece->addBody(BodyType::Dynamic, {outline, {whole->density, 1, 0}});
    body.setSleepingAllowed(false);
    if (isPlaying()) {
        body.setVelocity(whole->body().velocity());
    }
    if (whole->tyyppi == Tyyppi::Elain) {
        turnToMeat(piece);
    }
    // This runs once for each piece, so a whole with four outlines starts four sounds, each on the
    // next effect channel.
    aani(whole->tyyppi == Tyyppi::Elain ? Sound::Splat : Sound::Crash);
}

void breakIntoPieces(Object whole) {
    int number = 0;
    // Pieces are numbered from 1 in the order of palat, so the third outline gets the picture that
    // ends in pala3.png. Reordering the outlines would mismatch bodies and pictures.
    for (const Polygon& outline : whole->palat) {
        makePiece(whole, ++number, outline);
    }
    if (whole->tyyppi == Tyyppi::Elain) {
        const Vec2 scale{whole->sx, whole->sy};
        showPuff(whole->position(), scale * 0.1, scale * 3);
        if (whole->norsu && whole->tupla != 0) { // A hero's doll is nobody's hero.
            level.hero(whole->tupla) = {};
        }
    }
    if (whole->voodoo) {
        stopDoll(whole->nukke);
    }
    // This comes last because the steps above still read the whole's position, scale, body and
    // tags.
    whole.remove();
}

/// The shredder.
void silppuri(Object object) {
    if (!object->myName) {
        return;
    }
    // The mode is cleared before the cut, so a second call that is already queued for the same
    // part finds nothing to do.
    if (object->palasiksi == BreakMode::CutPending) {
        object->palasiksi = BreakMode::Never;
        cutLoose(object);
    } else if (object->palasiksi == BreakMode::ShredPending) {
        breakIntoPieces(object);
    }
}

void cut(Object victim) {
    if (!victim) {
        return;
    }
    // In a match for points a hero bleeds and is hurt but stays in one piece, because play goes
    // on.
    if (game.isForPoints() && victim->norsu) {
        teeVerta(victim, kBleedTime);
        loppuikomaalit(victim);
    } else {
        tearApart(victim);
    }
}

} // namespace

void turnToMeat(Object piece) {
    piece->myName = "lihapala";
    piece->tyyppi = Tyyppi::Lihapala;
    piece->pistos = true;
    piece->pistosaani = Sound::Splat;
    piece->syotava = true;
    piece->gravi = 0;
}

std::string piecePicture(Object object, int piece) {
    return fmt::format("kuvat/{}pala{}.png", object->myName.text(), piece);
}

void silppuriin(Object object) {
    if (!object) {
        return;
    }
    // An object marked CutPending passes through unchanged. For the other modes the delayed call
    // does nothing.
    if (object->palasiksi == BreakMode::Shred) {
        object->palasiksi = BreakMode::ShredPending;
    }
    later(kMoment, {object}, [object] { silppuri(object); });
}

// In both branches maali is cleared only after loppuikomaalit has been called, so that call still
// sees which objective the victim was. A part that was cut loose becomes Never, and a second bite
// or blade then returns NotAtAll.
Torn tearApart(Object victim) {
    if (victim->palasiksi == BreakMode::Shred) {
        loppuikomaalit(victim, Hurt::Lethal);
        silppuriin(victim);
        victim->maali = Objective::None;
        return Torn::ToPieces;
    }
    if (victim->palasiksi != BreakMode::CutLoose || !victim->jointti) {
        return Torn::NotAtAll;
    }
    victim->jointti.remove();
    victim->palasiksi = BreakMode::Never;
    loppuikomaalit(victim, Hurt::Lethal);
    victim->maali = Objective::None;
    if (victim->tyyppi == Tyyppi::Elain) {
        aani(Sound::Splat);
    }
    return Torn::Loose;
}

void onSirkkeliCollision(Object blade, const Contact& contact) {
    const Object victim = contact.other;
    if (!contact.began || victim->maaliin) {
        return;
    }
    later(kMoment, {blade, victim}, [victim] {
        cut(victim);
        // The victim can still be read after the cut, because tearApart only queues the shredding
        // for another moment. A doll passes the cut on to voodookohde, and cut ignores an empty
        // handle.
        if (victim->voodoonukke) {
            stopDoll(victim);
            cut(victim->voodookohde);
        } else if (const Object head = livingSnakeHead(victim)) {
            teeVerta(head, kBleedTime);
            killSnake(head);
        } else if (victim->kilisee) {
            aani(Sound::Clink);
        }
    });
}

void sammutalyhty() {
    const Object lantern = level.lyhtytoinen;
    if (!lantern) {
        return;
    }
    constexpr Rect kCover{{-50, -50}, {1536, 960}};
    const Object darkness =
        newObject(layers.pimeyslayer, Shape{.size = kCover.size}, kCover.centre(), kFullScreen * 100);
    darkness->setTint(kBlack);
    darkness->setAlpha(0);
    darkness->myName = "pimeys";
    darkness->tyyppi = Tyyppi::Pimeys;
    darkness->palasiksi = BreakMode::Never;
    darkness->lujuus = 99999;
    darkness->addBody(BodyType::Static, {.shape = Circle{26.66}, .sensor = true});

    // The mask is captured when the tween is made, so it can be removed even if the lantern has
    // gone by the end; silppuriin accepts an empty handle.
    tween(darkness, {.time = 500, .alpha = lantern->pimeystaso, .onComplete = [lantern, mask = lantern->valomaski] {
                         mask.remove();
                         silppuriin(lantern);
                     }});
    loppuikomaalit(lantern);
}

} // namespace ronkoland
