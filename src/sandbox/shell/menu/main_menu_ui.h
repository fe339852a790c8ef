#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class AnimationClip;
class ClipPlayer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;

// The Sandbox's title screen. Operations: PlayTransition.
//
// Fields: playButton, exitButton, modePanel, animation (a ClipPlayer) and its clips entryTransition, menuToLevels and
// levelsToMenu.
class MainMenuUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void OnPlayButtonClick();
    void OnExitButtonClick();
    void PlayMenuToLevels();
    void PlayLevelsToMenu();
    void PlayTransition();

private:
    Ref<BaseButton> _playButton;
    Ref<BaseButton> _exitButton;
    Ref<Object> _modePanel;
    Ref<ClipPlayer> _animation;
    Ref<AnimationClip> _entryTransition;
    Ref<AnimationClip> _menuToLevels;
    Ref<AnimationClip> _levelsToMenu;
};

// The choice between free play and missions.
//
// Fields: sandboxButton, sandboxExitButton and sandboxContent, and the same three for mission.
class ModelPanelWindow : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(MainMenuUI& mainMenuUI) { _mainMenuUI = mainMenuUI; }
    void Start() override;

    void OnSandboxClick() { ShowContent(*_sandboxContent); }
    void OnMissionClick() { ShowContent(*_missionContent); }
    void OnSandboxExitClick() { HideContent(*_sandboxContent); }
    void OnMissionExitClick() { HideContent(*_missionContent); }
    void ShowContent(Object& content);
    void HideContent(Object& content);

private:
    Ref<BaseButton> _sandboxButton;
    Ref<BaseButton> _missionButton;
    Ref<BaseButton> _sandboxExitButton;
    Ref<BaseButton> _missionExitButton;
    Ref<Object> _sandboxContent;
    Ref<Object> _missionContent;
    Ref<MainMenuUI> _mainMenuUI;
};

}  // namespace tumbleyard::Sandbox
