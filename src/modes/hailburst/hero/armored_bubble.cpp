/*
 * Runs the hero's shield as an endless routine that hides and shows its view. The view's active
 * flag is also the shield's state, which IsUp reads, so hiding the view lowers the shield.
 */
#include "modes/hailburst/hero/armored_bubble.h"

#include "modes/hailburst/enemies/enemy_base.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void ArmoredBubble::Describe(Fields& fields) {
    fields.Required("view", _view);
}

void ArmoredBubble::OnTriggerStay(Collider& other) {
    if (!_isActive || !IsUp()) return;
    if (EnemyBase* enemy = other.GetObject().Find<EnemyBase>()) {
        enemy->TryDamage(_damage);
        // Starting over with the down phase is what limits the bubble to one hit each time it
        // rises.
        ReloadArmoredProcess();
    }
}

void ArmoredBubble::On(float armoredDelay, float notArmoredDelay, int bubbleDamage) {
    _armoredDelay = armoredDelay;
    _notArmoredDelay = notArmoredDelay;
    _damage = bubbleDamage;
    _isActive = true;
    _view->SetActive(true);
    ReloadArmoredProcess();
}

void ArmoredBubble::Off() {
    _isActive = false;
    _view->SetActive(false);
    StopAllRoutines();
}

void ArmoredBubble::ReloadArmoredProcess() {
    // Without this the old cycle would go on beside the new one, and both would switch the view.
    StopAllRoutines();
    StartRoutine(Cycle());
}

Routine ArmoredBubble::Cycle() {
    for (;;) {
        _view->SetActive(false);
        co_await Seconds(_armoredDelay);
        _view->SetActive(true);
        co_await Seconds(_notArmoredDelay);
    }
}

}  // namespace tumbleyard::Hailburst
