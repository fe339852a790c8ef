#pragma once

#include "core/composition/lifecycle.h"
#include "modes/hailburst/composition/activable_component.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
class CanvasGroup;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class AllServices;
class IInputService;
class LevelMap;

// The level map, with a button that goes on to the next level.
class LevelSwitcherView : public ActivableComponent, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Deactivate() override;

    LevelMap& GetLevelMap() const { return *_levelMap; }

    Event<> OnNext;

private:
    Ref<LevelMap> _levelMap;
    Ref<Button> _next;
};

// Congratulates the player, and keeps the controls away meanwhile, however it came to be shown. Whatever its name
// says, `backToMenuButton` goes on to the next level.
class WinWindow : public ActivableComponent, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(AllServices& allServices);
    void Initialize() override;

    Event<> OnNext;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _backToMenuButton;
    IInputService* _inputService = nullptr;
};

// Offers to continue after the hero's death.
class LoseView : public ActivableComponent {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override;

    Event<> OnContinue;

private:
    Ref<Button> _continue;
};

// A cover that fades away, by `showTime` times what is left of it a second, unless it is told to stay.
class LoadWindow : public ActivableComponent {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

private:
    void Update() override;

    float _showTime = 0;
    Ref<CanvasGroup> _canvasGroup;
    bool _isShow = false;
};

// Marks the root of the mode's UI.
class UIContext : public Component {};

}  // namespace tumbleyard::Hailburst
