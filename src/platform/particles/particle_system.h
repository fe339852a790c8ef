#pragma once

#include <span>
#include <vector>

#include "platform/particles/particle_settings.h"
#include "platform/render/drawable.h"

namespace tumbleyard {

// Where a particle met a collider.
struct ParticleHit {
    Vec2 point;
    Vec2 normal;
    // From before the bounce.
    Vec2 velocity;
};

// Emits, moves and draws many small sprites. Every field may be left out; `[a, b]` is a random range, or one number.
//
//     ParticleSystem:
//       sortingLayer: Effects                  # and order, as on every Drawable
//       sprite: core/effects/puff              # or sprites: [...], one at random
//       burst: 12                              # at the start; later ones: bursts: [{at: 0.2, count: 5}]
//       rate: 20                               # a second, for `duration` (1) seconds after `delay`; loop: true repeats
//       lifetime: [0.4, 0.7]
//       speed: [2, 4]
//       size: [0.2, 0.4]                       # width in units
//       rotation: [0, 360]                     # or alignToVelocity: true, for art that points right
//       spin: [-180, 180]
//       shape: circle                          # point, circle, ring or box, `shapeSize` (1) across
//       direction: 90                          # degrees in the object's frame; outward: true heads from the centre
//       spread: 60                             # the whole fan (360)
//       gravity: 9                             # downward; negative rises
//       drag: 2
//       color: "#ffd23f"                       # or colors: [...], one at random
//       colorOverLife: ["#ffffff", "#ff6030"]  # evenly spread; these three multiply
//       alphaOverLife: {0.6: 1, 1: 0}
//       sizeOverLife: {0: 0.5, 0.2: 1, 1: 0}
//       space: world                           # local: the particles move with the object
//       collision: {layers: [Default], bounce: 0.3, friction: 0.3, dies: false}
//       playOnEnable: true
//       whenDone: destroy                      # nothing, deactivate or destroy the object
//
// Also realTime and maxParticles. The object's scale scales the shape, the speeds and the sizes, and a mirror mirrors
// them. An effect may be a tree of systems: Play, Stop, Clear and whenDone take in the active ones below. Switching a
// system off clears it. Operations: Play, Stop.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts emitting from the beginning; particles that are alive stay. The first appear late in this frame, so the
    // object can still be placed and scaled.
    void Play();
    // Ends the emission; particles live out their time.
    void Stop();
    void Clear();
    bool IsEmitting() const { return _emitting; }
    // Emitting or with particles alive, here or below.
    bool IsPlaying() const;
    size_t Count() const { return _particles.size(); }

    // Stretches the emitter's shape, and nothing else.
    void SetShapeScale(Vec2 scale) { _shapeScale = scale; }
    void SetColor(Color color) { _settings.color = color; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    // Raised once a frame for each object that particles have hit.
    Event<Object&, std::span<const ParticleHit>> OnCollision;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        // Negative for a mirrored one.
        float size;
        float rotation;
        float spin;
        Color color;
        const Sprite* sprite;
    };

    void LateUpdate() override;
    void Restart();
    void Emit(float seconds);
    void Spawn(float age);
    // Moves a particle, and has it collide unless it is one of many whose collisions come after.
    void Move(Particle& particle, Vec2 gravity, float seconds, bool collides = true);
    // Collides the particles that MoveAll moved from `_starts`, all against colliders gathered once.
    void CollideAll();
    void Collide(Particle& particle, Vec2 from, bool gathered);
    void ReportHits();
    void Finish();
    Affine Frame() const;

    ParticleSettings _settings;
    Vec2 _shapeScale{1, 1};
    std::vector<Particle> _particles;
    // Where each particle was before this frame's move.
    std::vector<Vec2> _starts;
    // In the particles' own space.
    Rect _area{};
    // Seconds into the present round of emission; negative during the delay.
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _awaitsEnd = false;
    // In step with one another; the hits on one object lie together.
    std::vector<Ref<Object>> _hitObjects;
    std::vector<ParticleHit> _hits;
};

}  // namespace tumbleyard
