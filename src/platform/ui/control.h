#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_listeners.h"

namespace tumbleyard {

class AudioClip;

// The base of the widgets that are pressed. It is touched through the graphics on and below its object.
//
// It swells under the mouse, shrinks and darkens under a finger, and is dimmed while not interactable. That only
// changes how it is painted, so tweens and game code keep the object's scale and colours to themselves.
//
// Fields: interactable (true), feedback (full, tint or none), sound (a clip for each click).
// A subclass that overrides Describe, OnDisable or a pointer call calls the one here too.
class Control : public Component, public PressListener, public HoverListener {
public:
    enum class Feedback { Full, Tint, None };
    struct Look {
        float scale = 1;
        float brightness = 1;
    };

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Update() override;

    // Its own flag, whatever the canvas groups say.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }

    Look LookFor(Vec2 size) const;

protected:
    explicit Control(Feedback feedback = Feedback::Full) : _feedback(feedback) {}
    // Shown, interactable, and in no group that is not.
    bool Responds() const;
    // The same, and when it does respond it sounds the click.
    bool AcceptClick() const;

private:
    bool _interactable = true;
    Feedback _feedback;
    const AudioClip* _sound = nullptr;
    int _presses = 0;
    bool _hovered = false;
    // From -1, pressed, to 1, hovered.
    float _lift = 0;
};

}  // namespace tumbleyard
