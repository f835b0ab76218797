/*
 * Builds a spider on a web and records it there, so that scorchWeb can later remove the spider's
 * own anchor.
 */
#include "chapters/set_pieces/spider_web.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object withSpider(Object web, SpiderKind kind, Vec2 offset, double rotation, double scale) {
    const Object fixedAnchor = level.ankkuri;
    web->onHamy = true;
    web->hamy = teeHamahakki(web, static_cast<int>(kind), offset.x, offset.y, rotation, scale);
    level.ankkuri = fixedAnchor;
    return web;
}

} // namespace ronkoland
