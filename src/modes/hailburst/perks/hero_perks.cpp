/*
 * Carries out the perks that act on the hero, through paired calls on Hero or on the parts it
 * hands out. Settings come from content through Describe, Construct supplies the hero, and
 * PerkBase decides when Apply and Revert run.
 */
#include "modes/hailburst/perks/hero_perks.h"

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/hero/armored_bubble.h"
#include "modes/hailburst/hero/hero_movement.h"
#include "modes/hailburst/hero/hero_views.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void HeroPerk::Construct(AllServices& allServices, Hero& hero) {
    // This overload hides PerkBase's Construct, so the base is called by name to fetch the perks
    // service. The gun perks also rely on the hero stored here.
    PerkBase::Construct(allServices);
    _hero = hero;
}

// FlashPerk and the attack speed and damage perks have no Describe of their own and get their
// percentage from here.
void HeroPercentPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("multiplier", _multiplier);
}

void FlashPerk::Apply() {
    // No earlier speed is saved here; Revert passes the same multiplier to the opposite call
    // instead.
    _hero->GetHeroMovement().FasterMoveSpeed(_multiplier);
}

void FlashPerk::Revert() {
    _hero->GetHeroMovement().SlowerMoveSpeed(_multiplier);
}

void CannonHeartPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("healthMultiplier", _healthMultiplier);
    fields.Required("damageMultiplier", _damageMultiplier);
}

void CannonHeartPerk::Apply() {
    _hero->IncreaseDamagePercentage(_damageMultiplier);
    _hero->IncreaseHealthPercentage(_healthMultiplier);
}

// Each value must be reduced by the multiplier that raised it, so the two may not be swapped.
void CannonHeartPerk::Revert() {
    _hero->ReduceDamagePercentage(_damageMultiplier);
    _hero->ReduceHealthPercentage(_healthMultiplier);
}

void ThiefLivesPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("restoredHealth", _restoredHealth);
}

void GnomePerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("scale", _scale);
}

void BalloonPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("multiplier", _multiplier);
}

void BalloonPerk::Apply() {
    // Movement and the perks view are switched separately, so dropping either call would leave
    // them out of step.
    _hero->GetHeroMovement().BalloonOn(_multiplier);
    _hero->GetHeroPerksView().BalloonOn();
}

void BalloonPerk::Revert() {
    _hero->GetHeroMovement().BalloonOff(_multiplier);
    _hero->GetHeroPerksView().BalloonOff();
}

void JetpackPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("speed", _speed);
    fields.Required("delay", _delay);
}

void JetpackPerk::Apply() {
    _hero->GetHeroMovement().JetpackOn(_speed, _delay);
    _hero->GetHeroPerksView().JetpackOn();
}

void JetpackPerk::Revert() {
    _hero->GetHeroMovement().JetpackOff();
    _hero->GetHeroPerksView().JetpackOff();
}

void ArmoredBubblePerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("armoredDelay", _armoredDelay);
    fields.Required("notArmoredDelay", _notArmoredDelay);
    fields.Required("bubbleDamage", _bubbleDamage);
}

void ArmoredBubblePerk::Apply() {
    // The two delays are both floats, so swapping them would compile unnoticed: the armored one
    // goes first.
    _hero->GetArmoredBubble().On(_armoredDelay, _notArmoredDelay, _bubbleDamage);
}

void ArmoredBubblePerk::Revert() {
    _hero->GetArmoredBubble().Off();
}

}  // namespace tumbleyard::Hailburst
