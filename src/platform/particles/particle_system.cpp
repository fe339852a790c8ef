/*
 * Emits, moves, collides and draws the particles of one component. Restart arms the effect, and
 * each LateUpdate then moves the living particles, collides them, removes the expired, emits new
 * ones, recomputes the area for Bounds, reports hits and may finish. Particles are kept in the
 * coordinates of Frame: the object's own in local space, the world's otherwise. Awake reserves the
 * storage, and its capacity is from then on the limit for particles and hits. Play, Stop, Clear
 * and IsPlaying also reach the active systems below the object.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/content/fields.h"
#include "platform/particles/particle_world.h"
#include "platform/physics/physics.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace tumbleyard {
namespace {

using Shape = ParticleSettings::Shape;

// How far from a surface a particle is put back, so that its next ray starts outside.
constexpr float kSkin = 0.01f;
// Slower than this into a surface, a particle is lying on it rather than hitting it.
constexpr float kRestingSpeed = 0.5f;

template <class Action>
void ForEachSystem(const Object& object, const Action& action) {
    for (const auto& component : object.Components()) {
        auto* system = dynamic_cast<ParticleSystem*>(component.get());
        if (system && system->IsActiveAndEnabled()) action(*system);
    }
    for (const Object* child : object.Children()) ForEachSystem(*child, action);
}

// In a shape that is 1 across.
Vec2 PointIn(Shape shape, RandomSource& random) {
    switch (shape) {
        case Shape::Point: break;
        case Shape::Circle: return random.InsideUnitCircle() * 0.5f;
        case Shape::Ring: return DirectionOf(random.Range(0.f, 360.f)) * 0.5f;
        case Shape::Box: return Vec2{random.Value(), random.Value()} - 0.5f;
    }
    return {0, 0};
}

Color GradientAt(const std::vector<Color>& colors, float share) {
    if (colors.empty()) return {};
    // Three colours at a share of 0.75 give place 1.5, halfway from the second to the third. The
    // min below covers a share of 1, where index is already the last.
    const float place = share * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

Rect UnitArea(const Sprite* sprite) {
    if (!sprite) return Rect::Around({0, 0}, {1, 1});
    // Both axes are divided by the width, so the sprite is 1 wide with its proportions kept, and a
    // particle's size is its width.
    return {sprite->Bounds().min / sprite->Size().x, sprite->Bounds().max / sprite->Size().x};
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    _settings.Describe(fields);
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Awake() {
    _particles.reserve(_settings.Capacity());
    if (!_settings.collision) return;
    _hits.reserve(_particles.capacity());
    _starts.reserve(_particles.capacity());
    _hitObjects.reserve(_particles.capacity());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _particles.clear();
    _emitting = _awaitsEnd = false;
}

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.Restart(); });
}

// Living particles run out their time, and the effect still finishes after the last of them.
void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system._particles.clear(); });
}

// An effect waiting out its delay counts as playing, since _emitting is already set.
bool ParticleSystem::IsPlaying() const {
    bool playing = false;
    ForEachSystem(GetObject(), [&](ParticleSystem& system) { playing |= system._emitting || system.Count() > 0; });
    return playing;
}

void ParticleSystem::Restart() {
    // Time below 0 is the delay, in which nothing is emitted. Particles of an earlier play stay.
    _time = -_settings.delay;
    _owed = 0;
    _emitting = _awaitsEnd = true;
}

void ParticleSystem::LateUpdate() {
    if (!_awaitsEnd) return;
    const float seconds = _settings.realTime ? Time().RealDelta() : Time().Delta();
    if (seconds <= 0) return;

    // Turned into the particles' frame, so that they fall down the world even when a local emitter
    // is rotated.
    const Vec2 gravity = Frame().Inverse().Vector({0, -_settings.gravity});
    _starts.clear();
    for (Particle& particle : _particles) {
        if (_settings.collision) _starts.push_back(particle.position);
        Move(particle, gravity, seconds, false);
    }
    if (_settings.collision) CollideAll();
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // After the moves, because Spawn already advances a new particle by its age; moving it here
    // too would count that time twice.
    if (_emitting) Emit(seconds);

    constexpr float kFar = std::numeric_limits<float>::max();
    // Inside out, so that the first particle sets both corners.
    _area = {{kFar, kFar}, {-kFar, -kFar}};
    for (const Particle& particle : _particles) {
        const Rect unit = UnitArea(particle.sprite);
        const float scale = particle.size * _settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // The distance to the farthest corner of the quad, which holds for any rotation.
        const float reach = Length(glm::max(-unit.min, unit.max) * scale);
        _area = {glm::min(_area.min, particle.position - reach), glm::max(_area.max, particle.position + reach)};
    }

    ReportHits();
    // Subscribers to the hits may have disabled or restarted this system, so its state is read
    // again. IsPlaying holds the end back while a system below is still busy.
    if (_awaitsEnd && !_emitting && _particles.empty() && !IsPlaying()) Finish();
}

// Splits the time where a round ends, so that a long frame of a looping effect can cover several
// rounds. _owed carries fractions of a particle over: at a rate of 100, a step of 0.025 s owes
// 2.5, which spawns two, aged 1.5 / 100 = 0.015 and 0.5 / 100 = 0.005, and keeps 0.5.
void ParticleSystem::Emit(float seconds) {
    while (_emitting && seconds > 0) {
        const float from = _time;
        const bool endsRound = from + seconds >= _settings.duration;
        _time = endsRound ? _settings.duration : from + seconds;
        seconds = endsRound ? seconds - (_time - from) : 0;

        const auto burstAt = [&](float at, int count) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once.
            if (at < from || at >= _time) return;
            for (int i = 0; i < count; ++i) Spawn(0);
        };
        burstAt(0, _settings.burst);
        for (const ParticleSettings::Burst& burst : _settings.bursts) burstAt(burst.at, burst.count);

        // Each particle of a stream is as old as it would be had it left at its very moment, so none form clumps.
        _owed += _settings.rate * (std::max(_time, 0.f) - std::max(from, 0.f));
        while (_owed >= 1) Spawn(--_owed / _settings.rate + seconds);

        // Strictly later, because a burst at exactly _time has not fired yet.
        if (!_settings.loop && (endsRound || _time > _settings.LastEmission())) _emitting = false;
        if (endsRound) _time = 0;
    }
}

void ParticleSystem::Spawn(float age) {
    // When full, the new particle is dropped; growing the vector would lift the limit set in
    // Awake.
    if (_particles.size() == _particles.capacity()) return;
    RandomSource& random = Use<ParticleWorld>().Rng();
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };

    const Vec2 start = PointIn(_settings.shape, random) * _settings.shapeSize * _shapeScale;
    const float heading = _settings.outward ? AngleOf(start) : _settings.direction;
    // A direction of 90 with a spread of 30 gives headings from 75 to 105.
    const Vec2 direction = DirectionOf(heading + _settings.spread * random.Range(-0.5f, 0.5f));
    Particle particle{
        .position = start,
        .velocity = direction * draw(_settings.speed),
        .age = 0,
        .lifetime = draw(_settings.lifetime),
        .size = draw(_settings.size),
        .rotation = draw(_settings.rotation),
        .spin = draw(_settings.spin),
        .color = _settings.color * (_settings.colors.empty() ? Color{} : random.Pick(_settings.colors)),
        .sprite = _settings.sprites.empty() ? _settings.sprite : random.Pick(_settings.sprites),
    };
    if (_settings.space == ParticleSettings::Space::World) {
        const Affine& emitter = GetObject().WorldMatrix();
        const float handedness = Sign(emitter.Determinant());
        particle.position = emitter.Point(particle.position);
        particle.velocity = emitter.Vector(particle.velocity);
        // The root of the determinant is the mean scale: 2 by 8 makes 4. A mirrored emitter makes
        // the size negative, which Draw uses to flip the quad, and turns the rotation and spin the
        // other way.
        particle.size *= std::sqrt(std::abs(emitter.Determinant())) * handedness;
        particle.spin *= handedness;
        particle.rotation *= handedness;
        // With alignToVelocity the velocity already carries the emitter's angle, which would
        // otherwise count twice.
        if (!_settings.alignToVelocity) particle.rotation += AngleOf(emitter.x);
    }
    if (age > 0) Move(particle, Frame().Inverse().Vector({0, -_settings.gravity}), age);
    if (particle.age < particle.lifetime) _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, Vec2 gravity, float seconds, bool collides) {
    const Vec2 from = particle.position;
    const Vec2 startVelocity = particle.velocity;
    // Dividing keeps drag from reversing a particle in a long step: a drag of 5 over 1 s leaves a
    // sixth of the speed, where multiplying by 1 - 5 would turn it round.
    particle.velocity = (startVelocity + gravity * seconds) / (1 + _settings.drag * seconds);
    // The mean of both velocities is exact without drag: from rest, a gravity of -10 for 0.1 s
    // gives -1 and a way of -0.05.
    particle.position += (startVelocity + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    if (_settings.collision && collides) Collide(particle, from, false);
}

// One search of the area that all the moves cover, rather than one for each particle.
void ParticleSystem::CollideAll() {
    if (_particles.empty()) return;
    Rect area{_starts.front(), _starts.front()};
    for (size_t i = 0; i < _particles.size(); ++i) {
        area.min = glm::min(area.min, glm::min(_starts[i], _particles[i].position));
        area.max = glm::max(area.max, glm::max(_starts[i], _particles[i].position));
    }
    // Has to come before Collide, whose RaycastGathered calls search what is collected here.
    Use<Physics>().Gather(area, {_settings.collision->layers, QueryFilter::Triggers::Skip});
    for (size_t i = 0; i < _particles.size(); ++i) Collide(_particles[i], _starts[i], true);
}

void ParticleSystem::Collide(Particle& particle, Vec2 from, bool gathered) {
    const ParticleCollision& collision = *_settings.collision;
    const Vec2 way = particle.position - from;
    std::array<Hit, 4> buffer;
    Physics& physics = Use<Physics>();
    const std::span<Hit> hits =
        gathered ? physics.RaycastGathered(from, way, Length(way), buffer)
                 : physics.Raycast(from, way, Length(way), buffer, {collision.layers, QueryFilter::Triggers::Skip});
    // A particle that is born inside a collider, as blood is, flies out of it.
    const auto hit = std::ranges::find_if(hits, [](const Hit& it) { return it.distance > 0; });
    if (hit == hits.end()) return;

    // The speed into the surface. A velocity of (3, -4) on a normal of (0, 1) gives 4 and leaves
    // (3, 0) along it; with bounce and friction at 0.3 the result is (2.1, 1.2).
    const float inward = -Dot(particle.velocity, hit->normal);
    const bool strikes = inward > kRestingSpeed;
    if ((strikes || collision.dies) && _hits.size() < _hits.capacity()) {
        Object* other = &hit->collider->GetObject();
        // Keeps the hits on one object side by side, as ReportHits needs. Into A, A, B a new A
        // goes at index 2, just after the last A; an object not yet listed goes in at 0.
        const auto index = _hitObjects.rend() - std::find(_hitObjects.rbegin(), _hitObjects.rend(), other);
        _hitObjects.insert(_hitObjects.begin() + index, other);
        _hits.insert(_hits.begin() + index, {hit->point, hit->normal, particle.velocity});
    }
    const Vec2 along = particle.velocity + hit->normal * inward;
    particle.velocity = along * (1 - collision.friction) + hit->normal * (strikes ? inward * collision.bounce : 0);
    particle.spin *= 1 - collision.friction;
    particle.position = hit->point + hit->normal * kSkin;
    // The particle is not removed here; the age checks in LateUpdate and Spawn drop it.
    if (collision.dies) particle.age = particle.lifetime;
}

void ParticleSystem::ReportHits() {
    for (size_t first = 0, end = 0; first < _hits.size(); first = end) {
        Object* other = _hitObjects[first];
        while (end < _hits.size() && _hitObjects[end] == other) ++end;
        if (other) OnCollision.RaiseGuarded(*other, std::span(_hits).subspan(first, end - first));
    }
    _hits.clear();
    _hitObjects.clear();
}

void ParticleSystem::Finish() {
    // Cleared first, so that each play finishes at most once.
    _awaitsEnd = false;
    if (_settings.whenDone == ParticleSettings::WhenDone::Deactivate) GetObject().SetActive(false);
    if (_settings.whenDone == ParticleSettings::WhenDone::Destroy) GetObject().Destroy();
}

Affine ParticleSystem::Frame() const {
    return _settings.space == ParticleSettings::Space::Local ? GetObject().WorldMatrix() : Affine{};
}

Rect ParticleSystem::Bounds() const {
    return _particles.empty() ? Rect::Around(GetObject().Position(), {0, 0}) : BoundsOf(Frame(), _area);
}

void ParticleSystem::Draw(DrawList& list) {
    const Affine frame = Frame();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * GradientAt(_settings.colorOverLife, life);
        color.a *= Clamp01(_settings.alphaOverLife.Evaluate(life));
        const float size = particle.size * _settings.sizeOverLife.Evaluate(life);
        const Vec2 axis = DirectionOf(particle.rotation + (_settings.alignToVelocity ? AngleOf(particle.velocity) : 0));
        // Only the second axis takes the sign of the size, so a negative size mirrors the quad
        // instead of turning it by 180 degrees.
        const Affine placement{axis * std::abs(size), Vec2{-axis.y, axis.x} * size, particle.position};
        list.AddQuad(particle.sprite, frame * placement, UnitArea(particle.sprite), color);
    }
}

}  // namespace tumbleyard
