#pragma once

#include "core/composition/lifecycle.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}

namespace tumbleyard::Hailburst {

enum class TutorialType { Move, Jump, DoubleJump, MoveDown, Shoot };

// A zone of a level that asks for a lesson when the hero enters it.
class TutorialTrigger : public Component, public Core::IActivable, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Activate() override { _isActive = true; }
    void Deactivate() override { _isActive = false; }
    void OnTriggerEnter(Collider& other) override;

    TutorialType GetTutorialType() const { return _tutorialType; }
    bool IsActive() const { return _isActive; }

    Event<TutorialTrigger&> OnTrigger;

private:
    TutorialType _tutorialType{};
    bool _isActive = false;
};

}  // namespace tumbleyard::Hailburst
