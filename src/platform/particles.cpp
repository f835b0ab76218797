/*
 * Runs emitters and their particles from the clock. Each update drops emitters whose node is gone,
 * moves the living particles, removes those that are over and then lets the streams emit what they
 * owe. Particle positions are in the space of the emitter node's parent, so moving the node leaves
 * earlier particles where they are. A particle may have a carrier, a node with a body that then
 * decides its motion and has to be removed along with it.
 */
#include "platform/particles.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/display.hpp"
#include "platform/timers.hpp"

namespace platform {
namespace {

using Particle = Emitter::Particle;

constexpr double kFallOfWeightOne = 900; // Units per second squared.
constexpr double kLongestUpdateMs = 50;  // A longer gap is a stop of the tick, not time to make up.
constexpr double kLineJitter = 0.2;      // Of a line's length.
constexpr Vec2 kUp{0, -1};

double rate(const Envelope& envelope, double age) {
    return envelope.outDelay && age >= *envelope.outDelay ? envelope.outSpeed : envelope.inSpeed;
}

void move(Particle& particle, const Emitter& emitter, double ms) {
    const ParticleType& type = *particle.type;
    const double seconds = ms / 1000;
    // Physics moves a carried particle, so its place and velocity are copied and the fall and
    // speed change below are skipped.
    if (particle.carrier) {
        particle.position = particle.carrier->position();
        particle.velocity = particle.carrier->body().velocity();
    } else {
        // The change is a share of the speed per second: -0.5 over 50 ms leaves 0.975 of it.
        particle.velocity *= 1 + type.speedChange * seconds;
        particle.velocity += emitter.settings.down * (type.weight * kFallOfWeightOne * emitter.scale * seconds);
        particle.position += particle.velocity * seconds;
    }
    if (type.turnsToMotion) {
        // Gives clockwise degrees from straight up: velocity (10, 0) makes atan2(10, 0), which is
        // 90.
        particle.rotation = toDegrees(std::atan2(particle.velocity.x, -particle.velocity.y));
    } else {
        particle.rotation += type.rotationChange * seconds;
    }
    particle.alpha = std::clamp(particle.alpha + rate(type.alpha, particle.age) * seconds, 0.0, 1.0);
    particle.scale = std::max(particle.scale + rate(type.scale, particle.age) * seconds, 0.0);
    particle.age += ms;
}

bool isOver(const Particle& particle, const Emitter& emitter, const Transform& toScreen) {
    const ParticleType& type = *particle.type;
    // A particle whose type makes carriers is also over once something else has removed its
    // carrier.
    if (particle.age >= type.lifetime || (type.makeCarrier && !particle.carrier)) {
        return true;
    }
    if (!type.removedOffScreen) {
        return false;
    }
    const Vec2 place = toScreen(particle.position);
    const double reach = type.size.length() * particle.scale * emitter.scale * toScreen.magnification();
    // The clamp returns the point itself while it is in view, so the distance is zero there.
    // Outside, a particle stays until it is more than its whole scaled diagonal away.
    return distance(place, display().viewport.visible.clamp(place)) > reach;
}

template <class Predicate>
void removeParticles(Emitter& emitter, Predicate shouldGo) {
    std::erase_if(emitter.particles, [&](const Particle& particle) {
        const bool goes = shouldGo(particle);
        if (goes) {
            // The carrier is a node in the tree and would outlive the particle otherwise.
            particle.carrier.remove();
        }
        return goes;
    });
}

void removeAllParticles(Emitter& emitter) {
    removeParticles(emitter, [](const Particle&) { return true; });
}

} // namespace

void Emitter::attach(const Emission& emission) {
    if (auto type = platform::particles().type(emission.type)) {
        streams.push_back({std::move(type), emission});
    } else {
        assets().reportFault(emission.type, "there is no such particle type");
    }
}

void Emitter::start() {
    emitting = true;
    bursting = false;
    // Resetting the streams makes a second start emit the full amount again, after its delay.
    for (Stream& stream : streams) {
        stream.elapsed = 0;
        stream.sent = 0;
    }
}

void Emitter::burst() {
    start();
    bursting = true;
}

void Particles::define(const std::string& name, ParticleType type) {
    // The first definition of a name stands until cleanUp(); later ones are ignored.
    if (!isDefined(name)) {
        assets().pictureSize(type.image); // Reports a missing picture now, drawn or not.
        _types[name] = std::make_shared<const ParticleType>(std::move(type));
    }
}

std::shared_ptr<const ParticleType> Particles::type(const std::string& name) const {
    const auto found = _types.find(name);
    return found != _types.end() ? found->second : nullptr;
}

void Particles::enrol(const std::string& name, NodeHandle node, double rotation, EmitterSettings settings) {
    // Names stay unique because an emitter that already has this one goes first, with its
    // particles.
    deleteEmitter(name);
    node->setRotation(rotation);
    _emitters.push_back({name, node, std::get<Plume>(node->look()).state});
    _emitters.back().emitter->settings = settings;
}

Emitter* Particles::emitter(const std::string& name) const {
    const auto found = std::find_if(_emitters.begin(), _emitters.end(), [&](auto& each) { return each.name == name; });
    // The node may have been removed since the last update, with its entry still waiting to be
    // dropped.
    return found != _emitters.end() && found->node ? found->emitter.get() : nullptr;
}

void Particles::deleteEmitter(const std::string& name) {
    for (const Entry& entry : _emitters) {
        if (entry.name == name) {
            entry.node.remove();
        }
    }
    dropRemovedEmitters();
}

void Particles::dropRemovedEmitters() {
    std::erase_if(_emitters, [](const Entry& entry) {
        if (!entry.node) {
            // Carriers are children of the node's parent, so they did not go with the node.
            removeAllParticles(*entry.emitter);
        }
        return !entry.node;
    });
}

void Particles::clear() {
    for (const Entry& entry : _emitters) {
        // Just the particles go; the emitters stay and can go on emitting.
        removeAllParticles(*entry.emitter);
    }
}

void Particles::cleanUp() {
    for (const Entry& entry : _emitters) {
        entry.node.remove();
    }
    dropRemovedEmitters();
    _types.clear();
}

void Particles::update() {
    const double ms = std::min(now() - _updatedAt, kLongestUpdateMs);
    // Stored even while frozen, so that the frozen time is not made up afterwards.
    _updatedAt = now();
    dropRemovedEmitters();
    if (_frozen) {
        return;
    }
    for (const Entry& entry : _emitters) {
        Emitter& emitter = *entry.emitter;
        for (Particle& particle : emitter.particles) {
            move(particle, emitter, ms);
        }
        const Transform toScreen = entry.node->parent()->screenTransform();
        removeParticles(emitter, [&](const Particle& particle) { return isOver(particle, emitter, toScreen); });
        // Emitting comes last, so new particles are first moved by the next update.
        if (emitter.emitting) {
            for (Emitter::Stream& stream : emitter.streams) {
                emit(entry, stream, ms);
            }
        }
    }
}

double Particles::lag() const {
    // The seconds since the last update, or 0 when that time would not be simulated in full.
    const double ms = now() - _updatedAt;
    return _frozen || ms > kLongestUpdateMs ? 0 : ms / 1000;
}

void Particles::emit(const Entry& entry, Emitter::Stream& stream, double ms) {
    const Emitter& emitter = *entry.emitter;
    const Emission& emission = stream.emission;
    stream.elapsed += ms;
    // The delay does not count: with delay 100, duration 500 and 10 per second, 350 ms give 250 ms
    // of emission, and the 2.5 particles owed round up to 3.
    const double emitted = std::clamp(stream.elapsed - emission.delay, 0.0, emission.duration);
    // A burst owes its full amount as soon as the delay is over, and a short duration counts as
    // one second: 10 per second for 500 ms gives 10 particles, not 5.
    const double seconds =
        emitter.bursting && emitted > 0 ? std::max(emission.duration, 1000.0) / 1000 : emitted / 1000;
    // Comparing with the running total, not with this update's share, keeps fractions from being
    // lost between updates.
    for (const double owed = std::ceil(seconds * emission.perSecond); stream.sent < owed; ++stream.sent) {
        spawn(entry, stream);
    }
    // The next round waits for the delay again, and time past the end is not carried over.
    if (emitter.settings.looping && emitted >= emission.duration) {
        stream.elapsed = 0;
        stream.sent = 0;
    }
}

void Particles::spawn(const Entry& entry, const Emitter::Stream& stream) {
    const ParticleType& type = *stream.type;
    const double aim = entry.node->rotation();
    const double size = entry.emitter->scale;
    // The width is the whole range: 30 gives -15 to 15.
    const auto spread = [&](double width) { return _random.uniform(-width / 2, width / 2); };
    const auto startOf = [&](const Envelope& envelope) {
        return envelope.start + _random.uniform(0, envelope.variation);
    };

    Particle particle{.type = stream.type, .position = entry.node->position()};
    const Vec2 heading = kUp.rotated(aim + spread(type.directionVariation));
    if (type.shape == EmissionShape::Line) {
        // Steps of the golden ratio cover the line evenly; pure chance leaves half a sky without snow.
        const double along = std::fmod(stream.sent * std::numbers::phi + _random.uniform(0, kLineJitter), 1.0);
        // The line lies across the aim and reaches `radius` to both sides: 0 and 1 are its ends,
        // 0.5 its middle.
        particle.position += kUp.rotated(aim + 90) * ((2 * along - 1) * type.radius * size);
    } else if (type.shape == EmissionShape::Ring) {
        // The place on the ring is drawn separately from the heading, so particles need not fly
        // outwards.
        particle.position += kUp.rotated(spread(360)) * (type.radius * size);
    }
    particle.velocity = heading * ((type.speed + _random.uniform(0, type.speedVariation)) * size);
    particle.rotation = type.rotation + spread(type.rotationVariation) + (type.followsEmitterRotation ? aim : 0);
    particle.alpha = std::clamp(startOf(type.alpha), 0.0, 1.0);
    particle.scale = startOf(type.scale);
    if (type.makeCarrier) {
        particle.carrier = type.makeCarrier(entry.node->parent(), particle.position);
        particle.carrier->body().setVelocity(particle.velocity);
        // move() does not slow a carried particle, so the body has to. Damping can only brake,
        // which is why a positive speed change becomes 0.
        particle.carrier->body().setLinearDamping(std::max(-type.speedChange, 0.0));
    }
    entry.emitter->particles.push_back(std::move(particle));
}

int Particles::particleCount() const {
    std::size_t count = 0;
    for (const Entry& entry : _emitters) {
        // Skips emitters whose node is gone but whose entry waits for the next update.
        count += entry.node ? entry.emitter->particles.size() : 0;
    }
    return static_cast<int>(count);
}

int Particles::emitterCount() const {
    return static_cast<int>(
        std::count_if(_emitters.begin(), _emitters.end(), [](auto& each) { return bool{each.node}; }));
}

} // namespace platform
