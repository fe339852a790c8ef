#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class AIBase;
class IInputListener;

// The base of whatever drives a character: the player's controls or a brain.
class BaseCharacterControll : public Component {
public:
    void Awake() override { Init(); }

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

protected:
    // Takes the first input listener on or below its object, if there is one.
    virtual void Init();

    Ref<IInputListener> _inputListener;
};

// Hands the character on or below its object to a brain. Fields: startAI.
class AICharacterControll : public BaseCharacterControll {
public:
    void Describe(Fields& fields) override;

    void OnEnter() override;
    void OnExit() override {}

private:
    void Init() override;

    Ref<AIBase> _startAI;
};

}  // namespace tumbleyard::Sandbox
