/*
 * Runs one level from the hero's arrival to the portal. Construct supplies the hero and the camera
 * mover, which Initialize needs to place them. ActivatePortal then opens the way out and listens
 * to it, and the portal's trigger leads through Finish to OnFinished. Dispose stops listening and
 * closes the portal.
 */
#include "modes/hailburst/levels/level.h"

#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/levels/camera_mover.h"
#include "modes/hailburst/levels/level_markers.h"
#include "modes/hailburst/levels/level_zones.h"
#include "modes/hailburst/tutorial/tutorial_trigger.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void Level::Describe(Fields& fields) {
    fields.Required("levelType", _levelType);
    fields.Required("enemiesPoints", _enemiesPoints);
    fields.Required("tutorialTriggers", _tutorialTriggers);
    fields.Required("heroPoint", _heroPoint);
    fields.Required("confiner", _confiner);
    fields.Required("portal", _portal);
}

void Level::Construct(Hero& hero, CameraMover& cameraMover) {
    _hero = hero;
    _cameraMover = cameraMover;
}

void Level::Initialize() {
    _hero->GetObject().SetPosition(_heroPoint->GetObject().Position());
    _portal->Deactivate();
    _cameraMover->Init(*_confiner, *_hero);
}

void Level::ActivatePortal() {
    _portal->Activate();
    _portal->OnTrigger.Add(this, &Level::Finish);
}

void Level::Dispose() {
    _portal->OnTrigger.Remove(this);
    _portal->Deactivate();
}

std::vector<EnemyPoint*> Level::EnemyPoints() const {
    // Searches the children anew on each call, so callers that need the list repeatedly should
    // keep it.
    return _enemiesPoints->FindAllInChildren<EnemyPoint>();
}

std::vector<TutorialTrigger*> Level::TutorialTriggers() const {
    return _tutorialTriggers->FindAllInChildren<TutorialTrigger>();
}

void Level::Finish() {
    // Stops listening before the event goes out, so another touch of the portal cannot finish the
    // level twice.
    _portal->OnTrigger.Remove(this);
    OnFinished.Raise(*this);
}

}  // namespace tumbleyard::Hailburst
