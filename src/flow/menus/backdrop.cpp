/*
 * Lays a menu page's backdrop from a table of scenes, each a picture with four pieces before it,
 * found by the page's code. The ambience starts first, then the open page gets its scroll ranges,
 * the pieces are laid, and their handles go to the drag surface, which moves them at different
 * speeds. The picture and the sound timer are remembered per game so that they can be taken down
 * later, while the other pieces go when their layer is cleared.
 */
#include "flow/menus/backdrop.hpp"

#include <algorithm>

#include "core/sound_effects.hpp"
#include "core/weather.hpp"
#include "flow/menus/drag.hpp"
#include "flow/menus/open_page.hpp"

namespace ronkoland {
namespace {

constexpr int kCaveChapter = 2;
// Special episodes are numbered from 101, so these two share one range of codes with the ordinary
// chapters.
constexpr int kZombieEpisode = 101;
constexpr int kWinterEpisode = 102;

// How one image is laid. A negative scale mirrors it along that axis, and a black tint makes a
// silhouette of a coloured picture.
struct Piece {
    std::string_view picture; ///< Under kuvat/.
    Vec2 centre;
    Vec2 scale;
    double rotation = 0;
    Color tint = kWhite;
};

// One row of the table. The search stops at the first match, so a second row with the same code
// would not be reached.
struct Scene {
    int code;
    Piece menutausta; ///< The picture behind everything.
    Piece palmu2;     ///< The far "palm", whatever it shows.
    Piece palmu1;     ///< The near one.
    Piece norsum;     ///< The hero's silhouette.
    Piece ruohikko;   ///< The grass, or other ground.
};

constexpr Piece view(std::string_view picture, Vec2 scale = kFullScreen, Color tint = kWhite) {
    return {picture, kCentre, scale, 0, tint};
}

constexpr Color kDimmed = Color::grey(150);
constexpr std::string_view kBoy = "musta-norsu.png";
constexpr std::string_view kGirl = "musta-norsu2.png";

constexpr Piece farPalm(double y) { return {"musta-palmu.png", {-533.2, y}, {-2.1328, 2}, 60}; }
constexpr Piece nearPalm(double y) { return {"musta-palmu.png", {1066.4, y}, {-3.999, 3.75}, 30}; }
// Names the boy's picture even when the girl is chosen, because the swap is made when the piece is
// laid.
constexpr Piece hero(double y, double rotation = 40) { return {kBoy, {159.96, y}, {0.7998, 0.75}, rotation}; }
constexpr Piece grass(double y) { return {"musta-ruoho.png", {640, y}, {1.8662, 1.75}}; }

constexpr Piece kJungle = view("tausta_viidakko.jpg", kFullScreen, kDimmed);
constexpr Piece kBlackGround{"maata_1_1.png", {576, 1000}, {2.666, 1.75}, 0, kBlack};

// clang-format off
constexpr auto kScenes = std::to_array<Scene>({
    {kChapterPageBackdrop, view("menutausta.jpg", {2.1328, 2}, kDimmed),
        farPalm(250), nearPalm(500), hero(935, 60), grass(975)},
    {kChallengeListBackdrop, kJungle, farPalm(375), nearPalm(625), hero(1375), grass(1250)},
    {1, kJungle, farPalm(375), nearPalm(625), hero(875), grass(1000)},
    {kCaveChapter, view("tausta_luola1.jpg"),
        {"norsupatsas-2.png", {133.3, 375}, {2.1328, 2}, 0, kBlack},
        {"musta-luola.png", {1199.7, 625}, {-1.5996, 1.5}},
        {kBoy, {799.8, 850}, {-0.7998, 0.75}, -40},
        {"musta-luola.png", {640, 750}, {2.3994, 2.25}, -120}},
    {3, view("tausta_kiina1.jpg", {2.666, 2}),
        {"kiinalyhty.png", {266.6, 150}, {2.666, 2.5}, 0, kBlack},
        {"kiinatemppeli3.png", {1199.7, 325}, {-3.999, 3.75}, 0, kBlack},
        hero(875),
        {"maata_3_1.png", {640, 1000}, {3.1992, 3}, 0, kBlack}},
    {4, view("tausta_vuoristo.jpg"),
        {"kongi.png", {266.6, 175}, {-2.1328, 2}, 0, kBlack},
        {"apinanen.png", {1013.08, 675}, {-2.9326, 2.75}, 10, kBlack},
        hero(875), kBlackGround},
    {5, kJungle,
        {"musta-palmu.png", {-613.18, 375}, {-2.3994, 2.25}, 60},
        {"apinanen-poppamies.png", {1066.4, 650}, {-3.4658, 3.25}, 0, kBlack},
        hero(875), grass(1000)},
    {6, view("tausta_meri1.jpg"),
        {"piraija.png", {266.6, 375}, {2.666, 2.5}, 0, kBlack},
        {"vesikasvi1.png", {1066.4, 625}, {-3.999, 3.75}, 30, kBlack},
        hero(875), kBlackGround},
    {7, view("tausta_arskalasku.jpg"),
        {"myrskypilvi.png", {799.8, 300}, {4.7988, 4.5}},
        nearPalm(625), hero(875), grass(1000)},
    {kZombieEpisode, view("tausta_zombie.jpg"), farPalm(375), nearPalm(625), hero(875), grass(1000)},
    {kWinterEpisode, view("tausta_talvi1.jpg", {2.2, 2}),
        {"musta-kuusi.png", {0, 675}, {-0.7998, 0.75}, 10},
        {"musta-kuusi.png", {1333, 625}, {-2.1328, 2}, -10},
        {"musta-poro.png", {213.28, 750}, {0.5332, 0.75}, -10},
        {"musta-lumi.png", {640, 1062.5}, {1.5996, 1.5}}},
});
// clang-format on

struct Backdrop {
    NodeHandle menutausta;  ///< The picture behind everything.
    Timer valikonLisaAanet; ///< The menu's extra sounds: the zombies' calls.
};

/// A chapter with no scene of its own gets the first one.
const Scene& sceneOf(int code) {
    // The fallback goes by position, so putting another row at the front of the table changes what
    // a chapter without a scene shows.
    const auto* found = std::ranges::find(kScenes, code, &Scene::code);
    return found != kScenes.end() ? *found : kScenes.front();
}

NodeHandle lay(const Piece& piece, NodeHandle parent = layers.maailmaoliot) {
    // The test is on the picture's name, so a scene with something else in the hero's place, such
    // as the winter one, is left as it is.
    const std::string_view picture = piece.picture == kBoy && settings.flikka ? kGirl : piece.picture;
    const NodeHandle node = newImage(parent, fmt::format("kuvat/{}", picture), piece.centre, piece.scale);
    node->setRotation(piece.rotation);
    node->setTint(piece.tint);
    return node;
}

void startAmbience(int code) {
    if (code == kZombieEpisode) {
        // The timer is kept so that it can be cancelled with the page. At one chance in five every
        // two seconds, a call comes about every ten seconds on average.
        perGame<Backdrop>().valikonLisaAanet = every(2000, [] {
            if (chance().between(1, 5) == 1) {
                aani(Sound::Zombie);
            }
        });
    }
    if (code == kZombieEpisode || code == kWinterEpisode) {
        level.okulma = 0;
        teeIlmasto(code == kZombieEpisode ? Weather::Sumu : Weather::Lumisade);
    }
}

} // namespace

void makeMenuBackdrop(int code) {
    startAmbience(code);
    openPage().scrollX = {-266.6, 533.2};
    // With two players the chapter page can come down to 500 instead of 125, which brings the
    // challenge link above its first row into view. The challenge list replaces this vertical
    // range with its own after this call.
    openPage().scrollY =
        code == kChapterPageBackdrop ? ScrollRange{-750, game.tuplapeli ? 500.0 : 125.0} : ScrollRange{-250, 50};

    const Scene& scene = sceneOf(code);
    // The picture hangs on the stage and not in the layer of the other pieces, so clearing that
    // layer does not remove it and its handle has to be kept.
    const NodeHandle picture = perGame<Backdrop>().menutausta = lay(scene.menutausta, stage());
    picture->toBack();
    const NodeHandle farPiece = lay(scene.palmu2);
    const NodeHandle nearPiece = lay(scene.palmu1);
    const NodeHandle silhouette = lay(scene.norsum);
    const NodeHandle ground = lay(scene.ruohikko);
    // The cave's ground piece is laid after the hero and would otherwise cover the silhouette.
    if (code == kCaveChapter) {
        silhouette->toFront();
    }
    // The travel is divided by the depth, so a larger number looks farther away: dragging 100
    // across moves the near piece 50, the far one about 33 and the picture 20.
    layDragSurface(
        {{nearPiece, {2, 2}}, {farPiece, {3, 3}}, {ground, {2.5, 2.5}}, {silhouette, {3.5, 1.7}}, {picture, {5, 5}}});
}

void removeBackdrop() {
    perGame<Backdrop>().valikonLisaAanet.cancel();
    perGame<Backdrop>().menutausta.remove();
    layers.maailmaoliot->clear();
}

} // namespace ronkoland
