#include "sandbox/shell/menu/main_menu_ui.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/content/fields.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void MainMenuUI::Describe(Fields& fields) {
    fields.Required("playButton", _playButton);
    fields.Required("exitButton", _exitButton);
    fields.Required("modePanel", _modePanel);
    fields.Required("animation", _animation);
    fields.Required("entryTransition", _entryTransition);
    fields.Required("menuToLevels", _menuToLevels);
    fields.Required("levelsToMenu", _levelsToMenu);
    fields.Operation("PlayTransition", &MainMenuUI::PlayTransition);
}

void MainMenuUI::Start() {
    _playButton->OnClick.Add(this, &MainMenuUI::OnPlayButtonClick);
    _exitButton->OnClick.Add(this, &MainMenuUI::OnExitButtonClick);
}

void MainMenuUI::OnPlayButtonClick() {
    _modePanel->SetActive(true);
    PlayMenuToLevels();
}

void MainMenuUI::OnExitButtonClick() {
    _modePanel->SetActive(false);
    PlayLevelsToMenu();
}

void MainMenuUI::PlayMenuToLevels() {
    _animation->Play(*_menuToLevels);
}

void MainMenuUI::PlayLevelsToMenu() {
    _animation->Play(*_levelsToMenu);
}

void MainMenuUI::PlayTransition() {
    _animation->Play(*_entryTransition);
}

void ModelPanelWindow::Describe(Fields& fields) {
    fields.Required("sandboxButton", _sandboxButton);
    fields.Required("missionButton", _missionButton);
    fields.Required("sandboxExitButton", _sandboxExitButton);
    fields.Required("missionExitButton", _missionExitButton);
    fields.Required("sandboxContent", _sandboxContent);
    fields.Required("missionContent", _missionContent);
}

void ModelPanelWindow::Start() {
    _sandboxButton->OnClick.Add(this, &ModelPanelWindow::OnSandboxClick);
    _missionButton->OnClick.Add(this, &ModelPanelWindow::OnMissionClick);
    _sandboxExitButton->OnClick.Add(this, &ModelPanelWindow::OnSandboxExitClick);
    _missionExitButton->OnClick.Add(this, &ModelPanelWindow::OnMissionExitClick);
}

void ModelPanelWindow::ShowContent(Object& content) {
    content.SetActive(true);
    _mainMenuUI->PlayMenuToLevels();
}

void ModelPanelWindow::HideContent(Object& content) {
    content.SetActive(false);
    _mainMenuUI->PlayLevelsToMenu();
}

}  // namespace tumbleyard::Sandbox
