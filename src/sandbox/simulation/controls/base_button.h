#pragma once

#include <vector>

#include "platform/content/content_event.h"
#include "platform/ui/pointer_listeners.h"
#include "sandbox/simulation/audio/audio_system.h"

namespace tumbleyard {
class Button;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// The base of everything that makes the scene's click sounds and then reports a click.
//
// Fields: clickSound (true), soundTypes ([UI]), onClick (see BoundCalls).
class Clickable : public Component, public PressListener {
public:
    void Describe(Fields& fields) override;
    void Construct(AudioSystem& audioSystem) { _audioSystem = audioSystem; }
    void Start() override { Init(); }

    virtual void OnClickButton();

    ContentEvent<> OnClick;

protected:
    virtual void Init() {}

private:
    bool _clickSound = true;
    std::vector<SoundType> _soundTypes{SoundType::UI};
    Ref<AudioSystem> _audioSystem;
};

// A button of the Sandbox's UI. Fields: button (the Button beside it), and its base's.
class BaseButton : public Clickable {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    Event<> OnDown;
    Event<> OnUp;

protected:
    void Init() override;

private:
    Button& GetButton() const;

    Ref<Button> _button;
};

// A button in the world, on a WorldCanvas, that clicks as soon as it is pressed.
class BaseWorldButton : public Clickable {
public:
    void OnPointerDown(const PointerEvent&) override { OnClickButton(); }
};

}  // namespace tumbleyard::Sandbox
