#pragma once

#include <optional>

#include "sandbox/simulation/character/base_character.h"

namespace tumbleyard::Sandbox {

class CameraController;
class ControlButtonsHandler;

// An animated character at rest.
class CharacterStayState : public State {
public:
    explicit CharacterStayState(BaseCharacter& character) : _character(character) {}
    void Enter() override;

    bool FastEnter = true;

private:
    BaseCharacter& _character;
};

// An animated character that is steered by the movement joystick.
class CharacterControlState : public State {
public:
    CharacterControlState(BaseCharacter& character, ControlButtonsHandler& buttonsHandler,
                          CameraController& cameraController);
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    BaseCharacter& _character;
    Ref<ControlButtonsHandler> _buttonsHandler;
    Ref<CameraController> _cameraController;
};

// An animated character that has died.
class CharacterDeathState : public State {
public:
    explicit CharacterDeathState(BaseCharacter& character) : _character(character) {}
    void Enter() override { _character.SetBonesActive(false); }

private:
    BaseCharacter& _character;
};

// A character without muscles, whose life comes from the Animator beside it. Fields: damping, linear, and its base's.
class AnimatedCharacter : public BaseCharacter {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraController& cameraController, CameraConverter& cameraConverter,
                   ControlButtonsHandler& controlButtonsHandler);
    void Update() override;
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }

    bool OnTryBeginDrag(Rigidbody& rigidbody) override;
    void OnDrop() override;
    void OnDead() override { _stateMachine.ChangeState(&_death); }

private:
    void Init() override;
    bool LiesCalmly() const;

    MovingData _movingData;
    CharacterStayState _stayState{*this};
    CharacterDeathState _death{*this};
    std::optional<CharacterControlState> _controlState;
    float _layTimeAfterDrop = 0;
    Ref<CameraConverter> _cameraConverter;
};

}  // namespace tumbleyard::Sandbox
