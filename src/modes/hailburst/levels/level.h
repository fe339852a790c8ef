#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class CameraMover;
class Confiner;
class EnemyPoint;
class Hero;
class HeroPoint;
class Portal;
class TutorialTrigger;

enum class LevelType { Tutorial, Normal, Heal, Boss };

// The root of a level template. `enemiesPoints` and `tutorialTriggers` are the objects that hold those markers.
class Level : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(Hero& hero, CameraMover& cameraMover);

    // Brings the hero and the camera here, and closes the portal.
    void Initialize() override;
    void ActivatePortal();
    void Dispose();

    LevelType GetLevelType() const { return _levelType; }
    std::vector<EnemyPoint*> EnemyPoints() const;
    std::vector<TutorialTrigger*> TutorialTriggers() const;

    Event<Level&> OnFinished;

private:
    void Finish();

    Ref<Object> _enemiesPoints;
    Ref<Object> _tutorialTriggers;
    Ref<HeroPoint> _heroPoint;
    Ref<Confiner> _confiner;
    Ref<Portal> _portal;
    LevelType _levelType = LevelType::Normal;
    Ref<Hero> _hero;
    Ref<CameraMover> _cameraMover;
};

}  // namespace tumbleyard::Hailburst
