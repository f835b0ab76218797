/*
 * Builds the menu's pages: the chapters, the levels of one chapter, and the challenge list.
 * Setting up a page resets the open page's state, cleans the stage, fills one group that the drag
 * moves and another that stays put, and then brings them to the front. Saved progress decides
 * which tiles can be chosen. A chosen tile writes its chapter, level or match flag into the game's
 * state, and the next page is picked from there.
 */
#include "flow/menus/pages.hpp"

#include "core/effects.hpp"
#include "core/texts.hpp"
#include "flow/level/match_tally.hpp"
#include "flow/level/progress.hpp"
#include "flow/menus/backdrop.hpp"
#include "flow/menus/mascot.hpp"
#include "flow/menus/open_page.hpp"
#include "flow/menus/side_buttons.hpp"
#include "flow/menus/tiles.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

constexpr int kSpecialEpisodeBase = 100; ///< Special episode k is chapter 100 + k.
constexpr int kPlaceholder = 0;          ///< The tile picture of a chapter that is yet to come.
constexpr double kLevelPitch = 213.28;

/// How many chapters and special episodes the saved data offers.
struct Offer {
    // Both counts are read from the store when an Offer is made, so passing {} to a builder gives
    // it the values saved at that moment.
    int chapters = store().readInt("viikkoja");
    int specials = store().readInt("spesiaaleja");
};

// The helpers below add to whatever group this returns, so the group has to be made before a
// builder runs.
NodeHandle page() { return openPage().valikkoGroup; }

void addHeader(Vec2 plateCentre, Vec2 plateSize, Vec2 textCentre, int text, double size = 40) {
    darkPlate(page(), plateCentre, plateSize, 20);
    const NodeHandle header = gameText(page(), menuText(text), textCentre, size);
    header->scaleBy({2.1328, 2});
    // Done after the stretching, so that it measures the final width: on a plate of 970 the text
    // gets at most 910.
    shrinkToWidth(header, plateSize.x - 60);
}

NodeHandle addChapterPicture(int chapter, Vec2 centre, Vec2 scale = kChapterTileScale) {
    return newImage(page(), localPicture(fmt::format("viikko{}", chapter)), centre, scale);
}

NodeHandle addLevelPicture(int number, Vec2 centre) {
    return newImage(page(), fmt::format("kuvat/t{}a2.png", number), centre, kLevelTileScale);
}

void addLockedLevel(Vec2 centre, double alpha) {
    // No touch handler is attached, so a locked level cannot be chosen.
    newImage(page(), "kuvat/t0_EI.png", centre, kLevelTileScale)->setAlpha(alpha);
}

// ---- The chapter page.

void addChapterHeader(double plateY, double textY, int text) {
    addHeader({560, plateY}, {970, 100}, {563.2, textY}, text);
}

/// Lays the chapter tiles in reading order, three to a row.
class ChapterGrid {
public:
    void add(int chapter, bool isOpen) {
        const NodeHandle tile = addChapterPicture(chapter, {kColumns.at(_column), _y});
        if (isOpen) {
            // The handler takes the chapter by value, as it runs long after the loop that laid the
            // tiles.
            makeSelectable(tile, [chapter] { game.mkappale = chapter; });
        } else {
            tile->setAlpha(0.5);
        }
        // The third tile fills the row: the column returns to 0 and the height goes from 250 to
        // 569.92 for the next one.
        if (++_column == kColumns.size()) {
            startRow(319.92);
        }
    }

    /// Leaves the rest of a started row empty, and makes room for the special episodes' header.
    void startSpecialEpisodes() {
        if (_column > 0) {
            startRow(426.56);
            addChapterHeader(1110, _y - 200, game.tuplapeli ? 7 : 4);
        }
    }

private:
    void startRow(double drop) {
        _column = 0;
        _y += drop;
    }

    static constexpr std::array kColumns{213.28, 559.86, 906.44};
    std::size_t _column = 0;
    double _y = 250;
};

void addChallengeLink() {
    addChapterHeader(-380, -375, 5);
    makeSelectable(newImage(page(), localPicture("viikko_challenge-linkki"), {563.2, -175}, kChapterTileScale), [] {
        game.mkappale = 1;
        // With this flag set, the page after this one is the challenge list and not a chapter's
        // levels.
        game.tuplamatch = true;
    });
}

void buildChapterPage(const Offer& offer) {
    makeMenuBackdrop(kChapterPageBackdrop);
    forgetWinCounts();
    if (game.tuplapeli) {
        addChallengeLink();
    }
    addChapterHeader(45, 50, game.tuplapeli ? 6 : 3);

    ChapterGrid grid;
    for (int chapter = 1; chapter <= offer.chapters; ++chapter) {
        // A chapter can be chosen once it has at least one open level. The special episodes
        // further down are open as soon as they are offered.
        grid.add(chapter, highestOpenLevel(chapter) > 0);
    }
    grid.add(kPlaceholder, false);
    if (offer.specials > 0) {
        grid.startSpecialEpisodes();
    }
    for (int episode = 1; episode <= offer.specials; ++episode) {
        grid.add(kSpecialEpisodeBase + episode, true);
    }
    grid.add(kPlaceholder, false);
}

// ---- The level page.

void buildLevelPage(int chapter) {
    constexpr int kColumns = 5;
    constexpr Color kCompleted{150, 200, 150};

    makeMenuBackdrop(chapter);
    const bool longName = settings.kieli == Language::French && (chapter == 1 || chapter == 4);
    // The chapter names are menu texts from 101 on, so special episode 101 takes its name from
    // text 201.
    addHeader({590, 60}, {990, 95}, {586.52, 70}, 100 + chapter, longName ? 32 : 40);

    const int pelitilanne = highestOpenLevel(chapter); // The standing: the next level to be won.
    for (int number = 1; number <= kLastStoryLevel; ++number) {
        // Five to a row, counted from 1: level 7 falls in column 2 of row 2, which puts its centre
        // at 373.24, 426.56.
        const Vec2 cell{(number - 1) % kColumns + 1, (number - 1) / kColumns + 1};
        const Vec2 centre = cell * kLevelPitch - Vec2{53.32, 0};
        if (number > pelitilanne) {
            addLockedLevel(centre, 0.5);
            continue;
        }
        const NodeHandle tile = addLevelPicture(number, centre);
        // With a standing of 3, levels 1 and 2 are tinted green, 3 is plain, and those from 4 on
        // were locked above.
        tile->setTint(number < pelitilanne ? kCompleted : kWhite);
        makeSelectable(tile, [number] { game.mlevel = number; });
    }
}

// ---- The challenge list.

struct ChallengeCell {
    double x;
    int level;
    int pair; ///< Levels 31 and 41 open together, and so do 32 and 42.
};

constexpr auto kChallengeCells =
    std::to_array<ChallengeCell>({{413.23, 31, 1}, {599.85, 32, 2}, {839.79, 41, 1}, {1026.41, 42, 2}});

void addChallengeRow(int row, int chapter) {
    const double y = 75 + row * kLevelPitch;
    darkPlate(page(), {625, y}, {900, 80}, 20, 0.9);
    addChapterPicture(chapter, {199.95, y}, {0.74648, 0.7});
    for (const ChallengeCell& cell : kChallengeCells) {
        // The key is made from the pair and not from the level, so one saved value opens the match
        // and the death match together. The pair also picks the tile's picture.
        if (store().readInt(challengeRowKey(chapter, cell.pair)) > 0) {
            makeSelectable(addLevelPicture(cell.pair, {cell.x, y}), [chapter, number = cell.level] {
                game.mkappale = chapter;
                game.mlevel = number;
            });
        } else {
            addLockedLevel({cell.x, y}, 0.6);
        }
    }
}

void buildChallengeList(const Offer& offer) {
    const int rows = offer.chapters + offer.specials;
    makeMenuBackdrop(kChallengeListBackdrop);
    // Has to follow the backdrop, which sets a vertical range of its own. The list grows with its
    // rows: ten of them let the page go up to -1500.
    openPage().scrollY = {-150.0 * rows, 250};

    addHeader({720, 25}, {805, 95}, {720, 30}, 5);
    for (const int x : {506, 936}) {
        // For each row the centre moves down 100 and the height grows by 200, so the top edge
        // stays at 110.
        darkPlate(page(), {x, 110 + 100 * rows}, {380, 200 * rows}, 20, 0.7);
    }
    fittedText(page(), menuText(8), {510, 160}, 58.652, 340);
    fittedText(page(), menuText(9), {940, 160}, 58.652, 340);
    for (int row = 1; row <= rows; ++row) {
        // Rows past the chapters belong to the special episodes: with 7 chapters, row 8 becomes
        // 100 + 8 - 7 = 101.
        addChallengeRow(row, row <= offer.chapters ? row : kSpecialEpisodeBase + row - offer.chapters);
    }
}

void buildMenuPage(MenuPage which) {
    openPage().valikkoGroup = newGroup(stage());
    if (which == MenuPage::Chapters) {
        buildChapterPage({});
    } else if (game.tuplamatch) {
        buildChallengeList({});
    } else {
        buildLevelPage(game.mkappale);
    }
    // Drops the flag of a death match played before. Making a world sets it again when the level's
    // number calls for it.
    game.deathmatch = false;
    // At 500 the challenge link's tile, which lies at -175 in the group, appears at 325 on the
    // stage.
    page()->setY(which == MenuPage::Chapters && game.tuplapeli ? 500 : 50);

    openPage().valikkoMenuGroup = newGroup(stage());
    laySideButtons();
}

/// Undoes what a level leaves behind.
void clearStage() {
    clearEffects();
    particles().wake();
    for (const NodeHandle layer : layers.world()) {
        tween(layer, {.time = 10, .position = Vec2{}, .scale = Vec2{1, 1}});
    }
    play.kuvakaappaus.remove();
}

void slideIn(NodeHandle group, double fromX) {
    tweenFrom(group, {.time = 1000, .x = fromX, .alpha = 0, .easing = Easing::OutExpo});
}

} // namespace

void valikkosetti(MenuPage which) {
    // The fresh value clears the handles, scroll ranges and route flags of the page before. The
    // reference is to the stored object, so it sees the groups that are made further down.
    OpenPage& open = openPage() = {.valikko = which};
    clearStage();
    layers.letterbox->setAlpha(which == MenuPage::Levels ? 1 : 0);
    buildMenuPage(which);
    // Each one goes in front of those before it, so the order of this list is the order of the
    // layers, with the letterbox on top.
    for (const NodeHandle group : {open.valikkoGroup, open.valikkoMenuGroup, layers.ohjejutut, layers.letterbox}) {
        group->toFront();
    }
    if (!settings.a3) {
        slideIn(open.valikkoGroup, -200);
        slideIn(open.valikkoMenuGroup, 200);
    }
    // Replaces the mascot's whole state, so its count of idle seconds starts from zero on each
    // page.
    startMascot();
}

} // namespace ronkoland
