#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/node.hpp"
#include "platform/random.hpp"

namespace platform {

enum class EmissionShape {
    Point, ///< At the emitter; the radius is not used.
    Line,  ///< Across the emitter's direction, up to the radius either way.
    Ring,  ///< On a circle of the radius.
};

/// A value that rises from its start and, after a delay, changes at another rate instead.
struct Envelope {
    double start = 1;
    double variation = 0;           ///< Up to this much is added to the start.
    double inSpeed = 0;             ///< Per second.
    double outSpeed = 0;            ///< Per second, from `outDelay` on.
    std::optional<double> outDelay; ///< ms; never when absent.
};

/// How one kind of particle looks and moves. Lengths and speeds are multiplied by the emitter's scale.
struct ParticleType {
    std::string image;
    Vec2 size{32, 32};
    /// The point of the picture that is the particle's place, from its top left. Its centre by default.
    std::optional<Vec2> reference;

    double speed = 0;              ///< Units per second, in the emitter's direction.
    double speedVariation = 0;     ///< Up to this much is added.
    double speedChange = 0;        ///< The share gained per second: -1.5 brakes hard.
    double directionVariation = 0; ///< Degrees: the width of the fan.

    double rotation = 0;
    double rotationVariation = 0; ///< Degrees: the width of the spread.
    double rotationChange = 0;    ///< Degrees per second.
    bool followsEmitterRotation = false;
    bool turnsToMotion = false;
    double smear = 0; ///< Seconds: it is drawn longer by as far as it flies in this time.

    Envelope alpha;
    Envelope scale;

    double weight = 0; ///< 1 falls about as fast as a stone; below 0 rises.
    EmissionShape shape = EmissionShape::Point;
    double radius = 0;
    double lifetime = 2000; ///< ms
    bool removedOffScreen = false;
    bool additive = false;
    Color colorChange{0, 0, 0}; ///< Per second, from white.

    /// Gives each particle physics: makes a node with a body in the group, at the position. The
    /// particle then goes where that body goes, and removes it when it dies.
    std::function<NodeHandle(NodeHandle group, Vec2 position)> makeCarrier;
};

/// When, and how thickly, an emitter sends out one type.
struct Emission {
    std::string type;
    double perSecond = 1;
    double duration = 1000; ///< ms
    double delay = 0;       ///< ms
};

struct EmitterSettings {
    bool looping = true; ///< Each emission starts over when its delay and duration have run.
    Vec2 down{0, 1};     ///< Where weight pulls.
};

/// An emitter and its particles. They live in the coordinates of the emitter node's parent, and are
/// drawn at that node's place in the tree. The node's rotation aims them: 0 up, 90 to the right.
struct Plume::State {
    struct Particle {
        std::shared_ptr<const ParticleType> type;
        Vec2 position;
        Vec2 velocity;
        double rotation = 0;
        double alpha = 0;
        double scale = 0;
        double age = 0; ///< ms
        NodeHandle carrier;
    };

    struct Stream {
        std::shared_ptr<const ParticleType> type;
        Emission emission;
        double elapsed = 0; ///< ms into the current round.
        int sent = 0;       ///< In the current round.
    };

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    void attach(const Emission& emission);
    /// Emits at the attached rates.
    void start();
    /// Sends out each emission all at once when its delay has passed: at least a second's worth.
    void burst();
    /// Emits no more; the particles that are out live on.
    void stop() { emitting = false; }

    EmitterSettings settings;
    double scale = 1;
    bool emitting = false;
    bool bursting = false;
    std::vector<Stream> streams;
    std::vector<Particle> particles;
};

using Emitter = Plume::State;

/// The particle types and the named emitters. Nothing moves unless update() is called regularly.
class Particles {
public:
    explicit Particles(std::uint64_t seed) : _random(seed) {}

    /// Defines the type, unless one of that name is defined already.
    void define(const std::string& name, ParticleType type);
    bool isDefined(const std::string& name) const { return _types.contains(name); }
    std::shared_ptr<const ParticleType> type(const std::string& name) const;

    /// Makes a node of the given kind that is an emitter. Removing the node deletes the emitter.
    template <class Kind = Node>
    Handle<Kind> newEmitter(const std::string& name, NodeHandle parent, Vec2 position, double rotation,
                            EmitterSettings settings = {}) {
        const Handle<Kind> node = parent->add<Kind>(Plume{std::make_shared<Emitter>()}, position);
        enrol(name, node, rotation, settings);
        return node;
    }

    /// The emitter of that name, or null when there is none (any more).
    Emitter* emitter(const std::string& name) const;
    void deleteEmitter(const std::string& name);

    /// Removes every particle; the emitters go on.
    void clear();
    /// Removes every particle, emitter and type.
    void cleanUp();

    void freeze() { _frozen = true; }
    void wake() { _frozen = false; }
    bool isFrozen() const { return _frozen; }

    /// Moves everything on by the game time since the last call.
    void update();
    /// Seconds by which the particles' positions trail the clock, for drawing between updates.
    double lag() const;

    int particleCount() const;
    int emitterCount() const;

private:
    struct Entry {
        std::string name;
        NodeHandle node;
        std::shared_ptr<Emitter> emitter;
    };

    void enrol(const std::string& name, NodeHandle node, double rotation, EmitterSettings settings);
    void emit(const Entry& entry, Emitter::Stream& stream, double ms);
    void spawn(const Entry& entry, const Emitter::Stream& stream);
    void dropRemovedEmitters();

    Random _random;
    std::map<std::string, std::shared_ptr<const ParticleType>> _types;
    std::vector<Entry> _emitters;
    double _updatedAt = 0;
    bool _frozen = false;
};

Particles& particles();

} // namespace platform
