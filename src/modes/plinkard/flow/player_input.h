/*
 * Declares the touch handler and its three states, which decide whether an event reaches the
 * character. Input starts disabled, so nothing happens until SetState enables it.
 */
#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_listeners.h"

namespace tumbleyard {
class Camera;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class Character;

enum class InputState { Disable, Enable, Hold };

// The full-screen touch surface: a held finger aims, and letting go fires.
class PlayerInput : public Component, public Core::IInitializable, public PressListener, public DragListener {
public:
    void Initialize() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void SetCharacter(Character& character);
    // Changes the state alone: if this ends a Hold, the later release is ignored and calls neither
    // Shoot nor StopAiming.
    void SetState(InputState state) { _state = state; }

private:
    Ref<Character> _character;
    Ref<Camera> _mainCameraCached;
    InputState _state = InputState::Disable;
    // In world coordinates, converted when the event came in and not again when the camera moves.
    Vec2 _lastPointerPosition;
};

}  // namespace tumbleyard::Plinkard
