/*
 * Builds each sample of a family, upright and turned, takes a picture, lets it settle above a
 * floor, shreds what can be shredded and fails if a body flies off. Constructing an Enrol
 * registers one test for its family with GoogleTest at run time, and that test calls the family's
 * list function to fill the rows it goes through.
 */
#include "core/shredding.hpp"
#include "objects/samples.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

/// Metres per second: several times what falling for the length of the test gives.
constexpr double kBlowUpSpeed = 100;

std::vector<Object> allObjects() {
    std::vector<Object> all;
    for (const NodeHandle layer : layers.world()) {
        const std::vector<Object> some = objectsOf(layer);
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

class EveryConstructor : public WorldTest {
public:
    explicit EveryConstructor(Samples::Family family) : _family(std::move(family)) {}

private:
    void TestBody() override {
        Samples samples;
        _family.list(samples);
        // Without this, a family that lists nothing would pass untested.
        ASSERT_FALSE(samples.rows.empty());
        for (const Samples::Sample& sample : samples.rows) {
            for (const bool turned : {false, true}) {
                SCOPED_TRACE(sample.name + (turned ? ", turned" : ""));
                tryOut(sample, turned);
            }
        }
    }

    void tryOut(const Samples::Sample& sample, bool turned) {
        begin({.z = turned ? 0.5 : 1, .turned = turned});
        const int nodesBefore = display().nodeCount();
        sample.build();
        EXPECT_GT(display().nodeCount(), nodesBefore) << "built nothing";
        physics().drawMode = DrawMode::Hybrid;
        shoot(fmt::format("{}/{}{}", _family.name, sample.name, turned ? "-turned" : ""));

        floorAt(turned ? 1200 : 1100);
        expectCalmFor(3000);
        // Goes through a separate list of handles, as shredding may change the layers they were
        // gathered from.
        for (const Object object : allObjects()) {
            if (object->palasiksi == BreakMode::Shred || object->palasiksi == BreakMode::ShredPending) {
                EXPECT_FALSE(object->palat.empty()) << object->myName.text() << " has no pieces to break into";
                silppuriin(object);
            }
        }
        expectCalmFor(1000);
    }

    void expectCalmFor(double ms) {
        const auto somethingFlies = [] {
            const std::vector<NodeHandle> nodes = physics().bodies();
            return std::any_of(nodes.begin(), nodes.end(), [](NodeHandle node) {
                // Written as "not less than" so that a NaN speed, for which the comparison is
                // false, also counts as flying. The limit is in metres and is scaled to pixels.
                return !(node->body().velocity().length() < kBlowUpSpeed * physics().scale());
            });
        };
        EXPECT_FALSE(app->runUntil(somethingFlies, ms)) << "the physics blew up";
    }

    Samples::Family _family;
};

} // namespace

Samples::Enrol::Enrol(std::string name, void (*list)(Samples&)) {
    const Family family{std::move(name), list};
    // The factory runs after this constructor has returned, so it captures the family by value.
    // Its return type tells GoogleTest which fixture class the test belongs to.
    testing::RegisterTest("EveryConstructor", family.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [family]() -> EveryConstructor* { return new EveryConstructor(family); });
}

} // namespace ronkoland
