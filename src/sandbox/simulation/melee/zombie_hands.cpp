/*
 * Gives a zombie two claws that act as one weapon. Picking the weapon up moves the claws onto the
 * wielder's hands, and throwing it out brings them back under the weapon. An attack arms both, and
 * a claw that touches something damageable disarms itself and reports to the weapon, which deals
 * the damage and leaves the mark.
 */
#include "sandbox/simulation/melee/zombie_hands.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/stamp.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

namespace {

// For one claw; an attack in which both land takes 10.
constexpr int kDamage = 5;

// The zero local position puts the claw exactly on the hand, wherever it was before.
void Attach(ZombieHand& claw, Object& hand) {
    claw.GetObject().SetParent(&hand);
    claw.GetObject().SetLocalPosition({});
}

}  // namespace

void ZombieHand::Describe(Fields& fields) {
    fields.Required("collider", _collider);
}

// The flag goes with the collider so that an entry which still arrives after disarming is dropped.
void ZombieHand::SetArmed(bool armed) {
    _active = armed;
    _collider->SetEnabled(armed);
}

void ZombieHand::OnTriggerEnter(Collider& other) {
    // Zombies do not hurt their own kind, and touching them does not use up the hit.
    if (!_active || other.GetObject().GetLayer() == GameLayers::ENEMY_CHARACTER_LAYER) return;
    IDamagable* damagable = FindDamagable(other);
    if (!damagable) return;
    // Disarmed before the event, so the hit is already spent while listeners run. Things that
    // cannot be damaged returned above and leave the claw armed.
    Deactivate();
    OnMakeHit.Raise(*damagable, *this);
}

void ZombiePickableWeapon::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("frontHand", _frontHand);
    fields.Required("backHand", _backHand);
    fields.Required("stamp", _stamp);
    fields.Required("destructableData", _destructableData);
}

// The weapon subscribes once, here, and stays subscribed through pick-ups and throws.
void ZombiePickableWeapon::SetUp() {
    PickableWeapon::SetUp();
    for (ZombieHand* hand : {_frontHand, _backHand}) hand->OnMakeHit.Add(this, &ZombiePickableWeapon::OnMakeHit);
}

void ZombiePickableWeapon::OnDestroy() {
    // While it is held they are not below it.
    for (const ZombieHand* hand : {_frontHand, _backHand})
        if (hand) hand->GetObject().Destroy();
}

void ZombiePickableWeapon::OnPickUp(WeaponHandler& weaponHandler) {
    PickableWeapon::OnPickUp(weaponHandler);
    Attach(*_backHand, weaponHandler.BackHand());
    Attach(*_frontHand, weaponHandler.FrontHand());
}

// Back under the weapon, the claws move and are destroyed with it again.
void ZombiePickableWeapon::OnThrowOut() {
    PickableWeapon::OnThrowOut();
    for (const ZombieHand* hand : {_frontHand, _backHand}) hand->GetObject().SetParent(&GetObject());
}

void ZombiePickableWeapon::StartAttack() {
    for (ZombieHand* hand : {_frontHand, _backHand}) hand->Activate();
}

// Disarms a claw that has hit nothing; for one that has, this changes nothing.
void ZombiePickableWeapon::StopAttack() {
    for (ZombieHand* hand : {_frontHand, _backHand}) hand->Deactivate();
}

// The claw, not the weapon, is passed as the source of the damage, and its position is where the
// mark goes.
void ZombiePickableWeapon::OnMakeHit(IDamagable& damagable, ZombieHand& hand) {
    damagable.ApplyDamage(kDamage, hand.GetObject(), false);
    _stamp->Execute(_destructableData, damagable.GetDestructableData(), hand.GetObject().Position());
}

}  // namespace tumbleyard::Sandbox
