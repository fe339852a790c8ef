/*
 * Removes dynamite and wood when they are hit and passes the hit on to what is near. Both release
 * their particle effect, play a sound and switch themselves off. Dynamite sends delayed hits
 * outwards, which can set off further dynamite, while wood drops the enemies and hostages above
 * it. The active flag of the object doubles as the record of whether it still stands.
 */
#include "modes/plinkard/obstacles/breakables.h"

#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/enemies/ragdoll_enemy.h"
#include "modes/plinkard/hostages/hostage_facade.h"
#include "platform/content/fields.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard::Plinkard {

namespace {

// One entry for each collider in the circle.
std::vector<Object*> ObjectsAround(const Component& centre, float radius) {
    std::vector<Collider*> colliders;
    centre.Use<Physics>().OverlapCircle(centre.GetObject().Position(), radius, colliders, LayerMask::All());
    std::vector<Object*> objects;
    // An object with two colliders in the circle is listed twice, so callers must cope with
    // handling it more than once.
    for (const Collider* collider : colliders) objects.push_back(&collider->GetObject());
    return objects;
}

}  // namespace

void DisablingLogic::Describe(Fields& fields) {
    fields.Required("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Check("bulletDurabilityDecrease", _bulletDurabilityDecrease >= 0 && _bulletDurabilityDecrease <= 20,
                 "must be from 0 to 20");
}

void DisablingLogic::Initialize() {
    _particle = GetObject().FindInChildren<ParticleSystem>(Among::All);
}

void DisablingLogic::DelayHit(float delay, Vec2 velocity) {
    // Copies the velocity, since the caller's value may be gone when the call runs. GetHit is
    // virtual, so dynamite explodes and wood breaks from here.
    CallAfter(delay, [this, velocity] { GetHit(velocity); });
}

void DisablingLogic::ReleaseEffect() {
    const Ref<Object> parent = GetObject().Parent();
    // Moves the effect up to the grandparent, out of reach of the Deactivate that follows, which
    // would switch off a child as well. The obstacle must therefore have a parent.
    _particle->GetObject().SetParent(parent->Parent());
    _particle->GetObject().SetActive(true);
    _particle->Play();
}

void DynamiteInspector::Describe(Fields& fields) {
    fields.Required("force", _force);
    fields.Required("radius", _radius);
    fields.Required("explosiveDelayDivider", _explosiveDelayDivider);
    fields.Check("force", _force >= 5 && _force <= 50, "must be from 5 to 50");
    fields.Check("radius", _radius >= 1 && _radius <= 20, "must be from 1 to 20");
    fields.Check("explosiveDelayDivider", _explosiveDelayDivider >= 10 && _explosiveDelayDivider <= 50,
                 "must be from 10 to 50");
}

void DynamiteLogic::Describe(Fields& fields) {
    DisablingLogic::Describe(fields);
    fields.Required("type", _type);
}

void DynamiteLogic::Initialize() {
    DisablingLogic::Initialize();
    _dynamiteInspector = GetObject().Get<DynamiteInspector>();
}

void DynamiteLogic::GetHit(Vec2 /*velocity*/) {
    // Stops chains from running for ever: when two sticks hit each other, the one that went off
    // first ignores the hit that comes back.
    if (!IsStanding()) return;
    ReleaseEffect();
    // Follows ReleaseEffect because a local scale is relative to the parent, which has just
    // changed. A radius of 4 gives a scale of 2.
    _particle->GetObject().SetLocalScale(Vec2(_dynamiteInspector->Radius() * 0.5f));
    _audioFacade->PlayExplosion(_type);
    Blast();
    Deactivate();
}

void DynamiteLogic::Blast() {
    const DynamiteInspector& blast = *_dynamiteInspector;
    for (const Object* object : ObjectsAround(*this, blast.Radius())) {
        IHittable* target = object->Find<IHittable>();
        if (!target || target == this) continue;
        const Vec2 away = object->Position() - GetObject().Position();
        // Distance sets the delay and not the strength. With a divider of 25 and a force of 10, a
        // target 5 units away is hit after 0.2 seconds, with a velocity of length 10.
        target->DelayHit(Length(away) / blast.ExplosiveDelayDivider(), Normalized(away) * blast.Force());
    }
}

void WoodLogic::Initialize() {
    DisablingLogic::Initialize();
    _spriteRenderer = GetObject().Get<SpriteRenderer>();
    _particle->SetShapeScale(_spriteRenderer->Size());
    CallAfter(_delayUntilHittable, [this] { _isHittable = true; });
}

void WoodLogic::GetHit(Vec2 velocity) {
    // Lets a hit through only after the settling time and at a length of 0.01 or more, so a mere
    // touch does not break the wood.
    if (!IsStanding() || !_isHittable || Length(velocity) < _hitVelocityTolerance) return;
    ReleaseEffect();
    _audioFacade->PlayWoodBreak();
    // Switched off before the others drop, so that a hit coming back from them ends at the
    // IsStanding check.
    Deactivate();
    DropThoseAbove(velocity);
}

void WoodLogic::DropThoseAbove(Vec2 velocity) {
    // The radius is the sprite's whole width, not half: wood 3 wide searches 3 units around its
    // centre.
    for (const Object* object : ObjectsAround(*this, _spriteRenderer->Size().x)) {
        // Compares centres, so whatever lies level with the wood or below it is spared.
        if (object->Position().y <= GetObject().Position().y) continue;
        if (auto* enemy = object->Find<RagdollEnemy>()) enemy->GetHit(velocity);
        // A hostage takes no velocity and goes straight to tumbling, without counting as hit by a
        // bullet.
        if (auto* hostage = object->Find<HostageFacade>()) hostage->Launch();
    }
}

}  // namespace tumbleyard::Plinkard
