/*
 * Turns contacts and piercings into damage, wounds and lost limbs. A contact that is fast enough
 * goes from OnContactEnter to the virtual TryTakeDamage, which the blunt kind extends with
 * critical damage. The blade kind also listens to its Blade and handles piercing apart from
 * contacts, while the splinter kind switches itself off after one contact. Wounds pass through the
 * shared Stamp, which leaves out the objects in ExclusionStamp.
 */
#include "sandbox/simulation/melee/damagers.h"

#include "platform/content/fields.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/stamp.h"
#include "sandbox/simulation/melee/blade.h"

namespace tumbleyard::Sandbox {

void MeleeDamager::Describe(Fields& fields) {
    fields.Required("pickableWeaponData", _pickableWeaponData);
    fields.Required("destructableData", _destructableData);
    fields.Required("stamp", _stamp);
    fields.Optional("minHitVelocity", _minHitVelocity);
}

void MeleeDamager::OnContactEnter(const Contact& contact) {
    const float squaredSpeed = SquaredLength(contact.relativeVelocity);
    // Both sides are squares, which saves a root: a minimum of 9 lets through contacts faster than
    // 3, and exactly 3 is refused. With the default of 0, a contact without relative speed is
    // still dropped.
    if (squaredSpeed <= _minHitVelocity) return;
    if (IDamagable* damagable = FindDamagable(contact.other)) TryTakeDamage(*damagable, contact, squaredSpeed);
}

void MeleeDamager::TryTakeDamage(IDamagable& damagable, const Contact& contact, float) {
    damagable.ApplyDamage(_pickableWeaponData->Damage, GetObject(), false);
    Wound(damagable.GetDestructableData(), contact.point);
}

// A null target profile is allowed, since Execute then does nothing.
void MeleeDamager::Wound(const DestructableData* targetData, Vec2 position) const {
    _stamp->Execute(_destructableData, targetData, position, ExclusionStamp);
}

void BluntDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Required("velocityToCriticalDamage", _velocityToCriticalDamage);
}

void BluntDamager::TryTakeDamage(IDamagable& damagable, const Contact& contact, float squaredSpeed) {
    MeleeDamager::TryTakeDamage(damagable, contact, squaredSpeed);
    // Comes on top of the ordinary damage and wound. A threshold of 100 is met at a speed of 10;
    // contacts under the base's minimum never get this far.
    if (squaredSpeed >= _velocityToCriticalDamage) damagable.CriticalDamage();
}

void BladeDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Required("blade", _blade);
    fields.Required("piercePoint", _piercePoint);
    fields.Optional("criticalDamageDelay", _criticalDamageDelay);
}

// Runs from the base's Awake, so the subscription is made once and not at each pick-up.
void BladeDamager::Init() {
    _blade->OnPierce.Add(this, &BladeDamager::OnPierce);
}

void BladeDamager::OnPierce(Collider& pierced) {
    const Ref<IDamagable> damagable = FindDamagable(pierced);
    if (!damagable) return;
    // The receiver may be gone when the delay ends, so the call holds a Ref and tests it again.
    // The wound below does not wait for it.
    DelayedCall(this, _criticalDamageDelay, [damagable] {
        if (damagable) damagable->CriticalDamage();
    });
    Wound(damagable->GetDestructableData(), _piercePoint->Position());
}

void SplinterDamager::OnContactEnter(const Contact& contact) {
    // Other contacts of the same step come after it was spent.
    if (!GetObject().IsActive()) return;
    MeleeDamager::OnContactEnter(contact);
    // Unconditional: a contact that was too slow, or with something that cannot be damaged, spends
    // the splinter too.
    GetObject().SetActive(false);
}

}  // namespace tumbleyard::Sandbox
