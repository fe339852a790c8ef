/*
 * Passes an entry on through OnTrigger only while the trigger is active and the entering object
 * has a Hero.
 */
#include "modes/hailburst/tutorial/tutorial_trigger.h"

#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void TutorialTrigger::Describe(Fields& fields) {
    fields.Required("tutorialType", _tutorialType);
}

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    if (_isActive && other.GetObject().Find<Hero>()) OnTrigger.Raise(*this);
}

}  // namespace tumbleyard::Hailburst
