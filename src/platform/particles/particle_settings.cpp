/*
 * Reads particle settings from content, checks them, and derives two figures from them. Describe
 * binds the fields to members first and then checks the values, some of them against each other.
 * LastEmission and Capacity only read the settings and count on those checks, for instance when
 * dividing by the duration.
 */
#include "platform/particles/particle_settings.h"

#include <algorithm>

#include "platform/content/curve_field.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard {

void ParticleSettings::Burst::Describe(Fields& fields) {
    fields.Required("at", at);
    fields.Required("count", count);
    fields.Check("at", at >= 0, "must not be negative");
    fields.Check("count", count >= 0, "must not be negative");
}

void ParticleCollision::Describe(Fields& fields) {
    fields.Required("layers", layers);
    fields.Optional("bounce", bounce);
    fields.Optional("friction", friction);
    fields.Optional("dies", dies);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("whenDone", whenDone);
    fields.Optional("realTime", realTime);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("rate", rate);
    fields.Optional("burst", burst);
    fields.Optional("bursts", bursts);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("shape", shape);
    fields.Optional("shapeSize", shapeSize);
    fields.Optional("direction", direction);
    fields.Optional("spread", spread);
    fields.Optional("outward", outward);
    fields.Optional("space", space);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("collision", collision);
    fields.Optional("sprite", sprite);
    fields.Optional("sprites", sprites);
    fields.Optional("color", color);
    fields.Optional("colors", colors);
    fields.Optional("colorOverLife", colorOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alignToVelocity", alignToVelocity);

    fields.Check("delay", delay >= 0, "must not be negative");
    // At 0 a looping effect would end its round without using up any time, and Emit would never
    // leave its loop.
    fields.Check("duration", duration > 0, "must be above 0");
    fields.Check("rate", rate >= 0, "must not be negative");
    fields.Check("burst", burst >= 0, "must not be negative");
    // Emit fires what lies from the start of a step up to but not including its end, and a step
    // stops at the duration, so a burst at exactly that moment would never come.
    fields.Check("bursts", std::ranges::all_of(bursts, [this](const Burst& it) { return it.at < duration; }),
                 "must all come before the end of the duration");
    fields.Check("maxParticles", maxParticles.value_or(1) > 0, "must be at least 1");
    // The age is divided by the lifetime, so 0 cannot be allowed.
    fields.Check("lifetime", lifetime.x > 0 && lifetime.y >= lifetime.x, "must be above 0, the least first");
    fields.Check("drag", drag >= 0, "must not be negative");
    // Collision casts rays from the stored positions, which are world positions only in world
    // space.
    fields.Check("collision", !collision || space == Space::World, "needs world space");
}

float ParticleSettings::LastEmission() const {
    if (rate > 0) return duration;
    // The plain burst comes at 0, which is also the answer when there are no later ones.
    return bursts.empty() ? 0 : std::ranges::max(bursts, {}, &Burst::at).at;
}

size_t ParticleSettings::Capacity() const {
    if (maxParticles) return *maxParticles;
    // Leaves room for the effect to be played again a few times while earlier particles are still about.
    constexpr float kOverlappingPlays = 4;
    auto perPlay = static_cast<float>(burst);
    for (const Burst& later : bursts) perPlay += static_cast<float>(later.count);
    // A looping effect can have more rounds alive at once: a lifetime of 2 over a duration of 0.5
    // gives 4 + 1 = 5 plays, so a burst of 10 and a rate of 20 make 50 + 40 + 2 = 92.
    const float plays = std::max(kOverlappingPlays, loop ? std::ceil(lifetime.y / duration) + 1 : 0);
    return static_cast<size_t>(perPlay * plays + rate * lifetime.y) + 2;
}

}  // namespace tumbleyard
