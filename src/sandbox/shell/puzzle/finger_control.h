#pragma once

#include "platform/scene/component.h"
#include "sandbox/shell/puzzle/level_end_conditions.h"

namespace tumbleyard::Sandbox {

class CameraConverter;
class Character;
class IInputListener;

// The primary pointer of a puzzle level, outside the UI. Each event is raised before the position is stored, so a
// handler reads the position of the step before, or the press position on the press frame.
class FingerFollowInput : public Component {
public:
    Vec2 FingerPosition;
    Event<> InputStarted;
    // Every frame it is held, the frame of the press included.
    Event<> InputUpdated;
    Event<> InputEnded;

private:
    void Update() override;
};

// Aims the player's character at the finger and fires once at each release.
//
// Fields: character, characterPosition (where the aim is measured from), aim (the mark shown while the finger is
// down), input.
class CharacterFingerControl : public Component,
                               public IPuzzleLevelLoseReaction,
                               public IPuzzleLevelWinReaction,
                               public IPuzzleLevelReviveReaction {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter) { _cameraConverter = &cameraConverter; }
    void OnEnable() override;
    void OnDisable() override { DisableControl(); }

    void OnLevelLose() override { DisableControl(); }
    void OnLevelWin() override { DisableControl(); }
    void OnRevive() override { EnableControl(); }
    void EnableControl();
    void DisableControl();

private:
    Routine EnableProcess();
    void OnInputStart();
    void OnInputUpdate();
    void OnInputEnd();

    Ref<Character> _character;
    Ref<Object> _characterPosition;
    Ref<Object> _aim;
    Ref<FingerFollowInput> _input;
    IInputListener* _listener = nullptr;
    CameraConverter* _cameraConverter = nullptr;
};

}  // namespace tumbleyard::Sandbox
