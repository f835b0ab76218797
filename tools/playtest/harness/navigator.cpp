/*
 * Finds a way for a flying hero by an A* search over a grid of costs. findWay takes a snapshot of
 * the physics bodies in a Map, which sorts their fixtures into fields of walls, dangers, strikes
 * and clutter, and spreads the distances in each. A cell stands for a place of the flyer's centre
 * of mass, and its cost is worked out when the search first asks, from probes set off towards the
 * body, trunk and load. The cells found become waypoints, whose clearance tells the pilot how fast
 * it may go.
 */
#include "harness/navigator.hpp"

#include <algorithm>
#include <array>
#include <queue>
#include <utility>

#include "core/predators.hpp"
#include "core/state.hpp"
#include "objects/creatures/snake.hpp"

namespace ronkoland {
namespace {

// The map is a grid over the screen and a margin round it.
constexpr double kCell = 12;
// The grid reaches 152 units beyond the view on each side: 132 columns of 12 are 1584 = 1280 + 2 *
// 152, and 92 rows are 1104 = 800 + 2 * 152. A change to the cell size needs new counts here.
constexpr Vec2 kMapOrigin{-152, -152};
constexpr int kColumns = 132;
constexpr int kRows = 92;
constexpr int kCellCount = kColumns * kRows;
constexpr Rect kInView{{0, 0}, {1280, 800}};
// The distance in a cell that no obstacle of the kind has reached.
constexpr float kFar = 1000;

constexpr double kBodyRadius = 42; // Times z.
constexpr double kForesight = 0.6; // Seconds ahead that a danger on the move is kept clear of.
constexpr double kTrunkRadius = 14;

Vec2 centreOf(int cell) { return kMapOrigin + Vec2{cell % kColumns + 0.5, cell / kColumns + 0.5} * kCell; }
// Clamped before the cast, so a point off the grid gets the nearest edge cell and the index stays
// in range. For example, x = 0 gives 152 / 12 = 12.67, column 12.
int columnAt(double x) { return static_cast<int>(std::clamp((x - kMapOrigin.x) / kCell, 0.0, kColumns - 1.0)); }
int rowAt(double y) { return static_cast<int>(std::clamp((y - kMapOrigin.y) / kCell, 0.0, kRows - 1.0)); }
int cellAt(Vec2 point) { return rowAt(point.y) * kColumns + columnAt(point.x); }

/// How far outside the fixture the point is; below 0 inside. Short of the truth off a corner.
double gapTo(const Fixture& fixture, Vec2 point) {
    if (const auto* circle = std::get_if<Circle>(&fixture.shape)) {
        return distance(point, circle->centre) - circle->radius;
    }
    const auto& corners = std::get<Polygon>(fixture.shape);
    // The greatest signed distance to the line of an edge, which is below 0 only if the point is
    // inside them all; this needs a convex polygon with its corners in the expected turning order.
    // A point 3 beside and 4 above the corner of an upright box gets 4, not 5. The loop may stop
    // at kCell because mark drops gaps that wide.
    double gap = -HUGE_VAL;
    for (std::size_t index = 0; index < corners.size() && gap < kCell; ++index) {
        const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
        gap = std::max(gap, cross(point - corners[index], edge) / edge.length());
    }
    return gap;
}

Fixture shifted(Fixture fixture, Vec2 by) {
    if (auto* circle = std::get_if<Circle>(&fixture.shape)) {
        circle->centre = circle->centre + by;
    } else if (auto* corners = std::get_if<Polygon>(&fixture.shape)) {
        for (Vec2& corner : *corners) {
            corner = corner + by;
        }
    }
    return fixture;
}

/// Each cell's distance to the nearest of one kind of obstacle.
class Field {
public:
    void mark(const Fixture& fixture) {
        const auto* circle = std::get_if<Circle>(&fixture.shape);
        // The bounds are searched one cell wider, so that cells just outside get an exact gap too.
        // Since a point on the grid is at most 8.5 from a cell's centre, less than kCell, even a
        // very thin obstacle there leaves a mark.
        const Rect bounds = circle != nullptr ? Rect::around(circle->centre, Vec2{2, 2} * circle->radius)
                                              : Rect::enclosing(std::get<Polygon>(fixture.shape));
        for (int row = rowAt(bounds.topLeft.y - kCell); row <= rowAt(bounds.bottomRight().y + kCell); ++row) {
            for (int column = columnAt(bounds.topLeft.x - kCell); column <= columnAt(bounds.bottomRight().x + kCell);
                 ++column) {
                const int cell = row * kColumns + column;
                // A cell that is already at 0 can't come nearer, so its gap isn't worked out
                // again.
                if (const double gap = _gaps[cell] > 0 ? gapTo(fixture, centreOf(cell)) : kFar; gap < kCell) {
                    _gaps[cell] = std::min(_gaps[cell], static_cast<float>(std::max(gap, 0.0)));
                    _isEmpty = false;
                }
            }
        }
    }

    /// Spreads the distances from the marked cells: one sweep down the grid and one back up.
    void spread() {
        constexpr auto kStraight = static_cast<float>(kCell);
        constexpr float kDiagonal = kStraight * std::numbers::sqrt2_v<float>;
        float* gaps = _gaps.data();
        // The sweep down looks at the left neighbour and the three above, the sweep up at the
        // opposite four, so each reads cells that it has just settled. Two cells across and one
        // down from a mark of 0 comes to 12 + 17 = 29, a little over the true 26.8.
        for (const int back : {-1, 1}) {
            for (int count = kColumns + 1; count < kCellCount && !_isEmpty; ++count) {
                const int cell = back < 0 ? count : kCellCount - 1 - count;
                // The outer columns are passed over, since a diagonal neighbour there would be a
                // cell at the far end of another row. They keep what mark gave them.
                if (count % kColumns != 0 && count % kColumns != kColumns - 1) {
                    const float* behind = gaps + cell + back * kColumns;
                    const float straight = std::min(gaps[cell + back], behind[0]) + kStraight;
                    gaps[cell] = std::min({gaps[cell], straight, std::min(behind[-1], behind[1]) + kDiagonal});
                }
            }
        }
    }

    double at(int cell) const { return _gaps[cell]; }

private:
    std::vector<float> _gaps = std::vector<float>(kCellCount, kFar);
    bool _isEmpty = true;
};

/// What it costs to pass a kind of obstacle: nothing from `margin` away, `touching` with no room left.
struct Dislike {
    double margin;
    double touching;

    double cost(double room) const {
        // The square keeps the cost low until it gets tight: with a margin of 45 and a touching
        // cost of 6, a room of 22.5 costs 1.5. Below a room of 0 it goes on rising past
        // `touching`.
        const double nearness = std::max(1 - room / margin, 0.0);
        return touching * nearness * nearness;
    }
};

class Map {
public:
    Map(const FlightBody& flyer, const std::vector<Object>& ignored) : _down(flyer.down) {
        for (const NodeHandle node : physics().bodies()) {
            const Object object = node.as<GameObject>();
            if (object && !flyer.includes(object) &&
                std::find(ignored.begin(), ignored.end(), object) == ignored.end()) {
                mark(object);
            }
        }
        // Must come after the last mark and before the first cost or clearance, which read the
        // spread distances.
        for (Field* field : {&_walls, &_dangers, &_strikes, &_clutter}) {
            field->spread();
        }
        const double body = flyer.drop(Part::Body);
        const double tip = flyer.drop(Part::Tip);
        // Offsets from the centre of mass, with the radius to keep free at each: the body, a point
        // 0.6 of the way from there to the tip, and the tip. A load adds a fourth.
        _probes = {{flyer.down * body, kBodyRadius * level.z},
                   {flyer.down * std::lerp(body, tip, 0.6), kTrunkRadius * level.z},
                   {flyer.down * tip, kTrunkRadius * level.z}};
        if (flyer.load) {
            _probes.push_back({flyer.down * flyer.drop(Part::Load), flyer.loadRadius});
        }
    }

    /// For each unit flown through the cell; 1 in open air.
    double cost(int cell) {
        float& known = _costs[cell];
        // 0 means not worked out yet. A real cost is at least 1, so it can't be mistaken for that.
        if (known == 0) {
            const double size = 0.5 + level.z / 2;
            const Dislike wall{45 * size, 6};
            const Dislike danger{85 * size, 40};
            const Dislike strike{55 * size, 20};
            const Dislike clutter{35 * size, 3};
            const Vec2 centre = centreOf(cell);
            // Out of view a unit costs as much as 30 in open air, so the way goes there only if
            // the way inside is worse still.
            double total = kInView.contains(centre) ? 1 : 30;
            for (const auto& [offset, radius] : _probes) {
                const int at = cellAt(centre + offset);
                const double wallGap = _walls.at(at);
                // Three layers: dislike within the margin, up to 25 more as the probe overlaps the
                // wall, and 300 once its middle is practically in it. At z = 1 a body probe of
                // radius 42 with a gap of 21 pays 12.9 + 12.5. The sum stays finite, so a shut way
                // is dear but never impossible.
                total += wall.cost(wallGap - radius) + (wallGap < radius ? 25 * (1 - wallGap / radius) : 0) +
                         (wallGap < kCell / 2 ? 300 : 0);
                total += danger.cost(_dangers.at(at) - radius) + strike.cost(_strikes.at(at) - radius) +
                         clutter.cost(_clutter.at(at) - radius);
            }
            known = static_cast<float>(total);
        }
        return known;
    }

    double clearance(Vec2 centre) const {
        double least = kFar;
        for (const auto& [offset, radius] : _probes) {
            const int at = cellAt(centre + offset);
            // Room beside a danger counts half, so 60 units there are worth 30 and the pilot slows
            // down sooner. The result is below 0 where a probe overlaps a wall or danger.
            least = std::min({least, _walls.at(at) - radius, (_dangers.at(at) - radius) / 2});
        }
        return least;
    }

private:
    struct Probe {
        Vec2 offset;
        double radius;
    };

    void mark(Object object) {
        // A piranha strikes at whatever comes within its sense, so the sense is as bad as the teeth.
        const bool dangerous =
            isDangerous(object) || (object->myName == "aisti" && object->isanta && isPiranha(object->isanta));
        // A predator's sense is no harm in itself, but it is better left alone.
        const bool provokes = object->myName == "aisti" && object->aisti == Readiness::Ready;
        if (dangerous && (object->myName == "kaarmepaa" || object->myName == "pkaarme")) {
            markStrike(object);
        }
        const bool isLoose = object->body().type() == BodyType::Dynamic;
        // Only roaming dangers are marked ahead. One that flies at 200 units a second will be 120
        // further on, so it is marked where it is, at 60 and at 120.
        const Vec2 ahead = isLoose && isRoaming(object) ? object->body().velocity() * kForesight : Vec2{};
        for (const Fixture& fixture : object->body().fixtures()) {
            if (dangerous) {
                _dangers.mark(fixture);
                // Where it is about to be, too.
                for (const double share : {0.5, 1.0}) {
                    if (ahead.length() > kCell) {
                        _dangers.mark(shifted(fixture, ahead * share));
                    }
                }
            }
            // Solid fixtures of bodies that aren't dynamic are walls, as are those of objects with
            // norsu set; other solid ones are clutter. A danger's solid fixture lands here as
            // well, so both costs add up.
            if (!fixture.sensor && (!isLoose || object->norsu)) {
                _walls.mark(fixture);
            } else if (!fixture.sensor || provokes) {
                _clutter.mark(fixture);
            }
        }
    }

    /// A snake that hangs by its tail can strike anywhere in its swing.
    void markStrike(Object head) {
        const Object tail = head->state<Snake>().kroppa2;
        if (!tail || !tail->body().isSensor()) {
            return;
        }
        // A tenth longer than the snake is now, which makes up for the flat edges of the fan: at a
        // length of 100 the corners are 110 out and the middles of the outer edges still 105. The
        // fan opens 140 degrees in all, so it stays convex, as gapTo needs.
        const Vec2 length = _down * (1.1 * distance(head->position(), tail->position()));
        Polygon swing{tail->position()};
        for (const double degrees : {-70, -35, 0, 35, 70}) {
            swing.push_back(tail->position() + length.rotated(degrees));
        }
        _strikes.mark({swing});
    }

    Vec2 _down;
    Field _strikes;
    Field _walls;
    Field _dangers;
    Field _clutter;
    std::vector<Probe> _probes;
    std::vector<float> _costs = std::vector<float>(kCellCount);
};

/// A* over the cells. Gives them from the first to the last.
std::vector<int> search(Map& map, int start, int end) {
    // Knight's moves as well, so that a way can run at more angles than eight.
    constexpr std::array<Vec2, 16> kMoves{{{1, 0},
                                           {-1, 0},
                                           {0, 1},
                                           {0, -1},
                                           {1, 1},
                                           {1, -1},
                                           {-1, 1},
                                           {-1, -1},
                                           {2, 1},
                                           {2, -1},
                                           {-2, 1},
                                           {-2, -1},
                                           {1, 2},
                                           {-1, 2},
                                           {1, -2},
                                           {-1, -2}}};
    std::vector<double> spent(kCellCount, HUGE_VAL);
    std::vector<int> cameFrom(kCellCount, -1);
    std::vector<char> settled(kCellCount);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    spent[start] = 0;
    open.emplace(0, start);
    // No test for an empty queue is needed: the moves join the whole grid and costs are finite, so
    // the end is always reached. If start and end are the same cell, the loop doesn't run.
    while (open.top().second != end) {
        const int cell = open.top().second;
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up, and the older entries stay
        // in the queue. Only the first to come out counts.
        if (std::exchange(settled[cell], 1) != 0) {
            continue;
        }
        for (const Vec2 move : kMoves) {
            const int column = cell % kColumns + static_cast<int>(move.x);
            const int row = cell / kColumns + static_cast<int>(move.y);
            const int next = row * kColumns + column;
            // The column needs its own test, because column -1 would give the valid index of a
            // cell in the row before. The range tests must come before settled[next] is read.
            if (column < 0 || column >= kColumns || row < 0 || row >= kRows || settled[next] != 0) {
                continue;
            }
            // The length of the move times the mean cost of its two ends. A knight's move in open
            // air costs 26.8; the cells that it passes between aren't looked at.
            const double total = spent[cell] + move.length() * kCell * (map.cost(cell) + map.cost(next)) / 2;
            if (total < spent[next]) {
                spent[next] = total;
                cameFrom[next] = cell;
                // The straight distance never overstates what is left, since a unit costs at least
                // 1. With a lower bound on the costs below that, the way found might not be the
                // cheapest.
                open.emplace(total + distance(centreOf(next), centreOf(end)), next);
            }
        }
    }
    std::vector<int> cells;
    // The start is settled before its neighbours are looked at, so its cameFrom stays -1 and ends
    // the walk back.
    for (int cell = end; cell >= 0; cell = cameFrom[cell]) {
        cells.push_back(cell);
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

} // namespace

bool isPiranha(Object object) {
    // A mouth is judged by the fish that its isanta points to; without one the answer is false.
    const Object fish = object->myName == "kalasuu" ? object->isanta : object;
    const Fish* state = fish && fish->myName == "kala" ? fish->findState<Fish>() : nullptr;
    return state != nullptr && state->kalatyyppi == kPiranha;
}

bool isRoaming(Object object) { return object->myName == "lepakko" || isPiranha(object); }

bool isDangerous(Object object) {
    constexpr std::array<Name, 9> kHazards{"piikit", "keihaspaa", "kirveentera", "sirkkeli",    "kroko",
                                           "hamy",   "lepakko",   "tuli",        "taustaseitti"};
    // All three must hold: paloaika above 60, palava not set and a collision handler in place.
    const bool isBurning = object->paloaika > 60 && !object->palava && object->body().onCollision;
    return std::find(kHazards.begin(), kHazards.end(), object->myName) != kHazards.end() || object->onZombi ||
           isBurning || ((object->myName == "kaarmepaa" || object->myName == "pkaarme") && !object->tuhottu) ||
           isPiranha(object);
}

std::vector<Waypoint> findWay(const FlightBody& flyer, Vec2 destination, const std::vector<Object>& ignored) {
    Map map(flyer, ignored);
    std::vector<Waypoint> way;
    for (const int cell : search(map, cellAt(flyer.centre), cellAt(destination))) {
        way.push_back({centreOf(cell), map.clearance(centreOf(cell))});
    }
    // The last cell's centre can be some 8 units off, so the exact destination replaces it, while
    // the clearance remains that of the cell. There is always a last waypoint, as search gives at
    // least one cell.
    way.back().centre = destination;
    return way;
}

} // namespace ronkoland
