/*
 * Reacts to what enters a level's trigger areas: an open portal raises its event for the hero, and
 * a heal zone refills the hero's health and then turns itself off.
 */
#include "modes/hailburst/levels/level_zones.h"

#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void Portal::Describe(Fields& fields) {
    fields.Required("view", _view);
}

void Portal::OnTriggerEnter(Collider& other) {
    if (_isActive && other.GetObject().Find<Hero>()) OnTrigger.Raise();
}

void Portal::SetOpen(bool isOpen) {
    _isActive = isOpen;
    _view->SetActive(isOpen);
}

void HealZone::Describe(Fields& fields) {
    fields.Optional("onHeal", _onHeal);
}

void HealZone::OnTriggerEnter(Collider& other) {
    Hero* hero = other.GetObject().Find<Hero>();
    if (!hero) return;
    hero->ReloadHealth();
    _onHeal.Invoke();
    // Switching off the zone's own object is what limits it to one use.
    GetObject().SetActive(false);
}

}  // namespace tumbleyard::Hailburst
