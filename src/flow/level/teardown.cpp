#include "flow/level/teardown.hpp"

#include "core/camera.hpp"
#include "core/effects.hpp"
#include "core/state.hpp"
#include "core/steering.hpp"
#include "flow/level/level_music.hpp"

namespace ronkoland {
namespace {

/// The black frame was made first, and is all that lasts in its layer.
void clearFrameLayer() {
    while (layers.letterbox->childCount() > 1) {
        layers.letterbox->ownedChildren().back()->remove();
    }
}

} // namespace

void poistakaikki() {
    peliZuumi(Zoom::OutAtOnce);
    clearEffects();
    stopSteering();
    stopLevelMusic();
    if (level.pysaytaMoposaha) {
        audio().stop(kLongEffectChannel);
    }
    level.sky.remove();
    for (const NodeHandle layer : layers.world()) {
        layer->clear();
    }
    layers.pelitekstit->clear();
    clearFrameLayer();
    forgetLevel();
    freezeWorld();
}

} // namespace ronkoland
