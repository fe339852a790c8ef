/*
 * Four UI screens turn button clicks into events that their owner listens to, and a cover fades
 * itself out. The two `Initialize` methods subscribe once for the view's life, while the lose
 * screen subscribes each time it is activated and unsubscribes when it is deactivated. The win
 * screen also switches input off and on as it is enabled and disabled, so `Construct` has to run
 * before it is first enabled.
 */
#include "modes/hailburst/views/run_views.h"

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/views/level_map.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"

namespace tumbleyard::Hailburst {

// A fade that takes a fraction of what is left only approaches zero, so this threshold is what
// ends it.
constexpr float kFadedOut = 0.001f;

void LevelSwitcherView::Describe(Fields& fields) {
    fields.Required("levelMap", _levelMap);
    fields.Required("next", _next);
}

void LevelSwitcherView::Initialize() {
    _next->OnClick.Add(this, [this] { OnNext.Raise(); });
}

// The map has an active state of its own, so it is hidden along with the view.
void LevelSwitcherView::Deactivate() {
    _levelMap->Deactivate();
    ActivableComponent::Deactivate();
}

void WinWindow::Describe(Fields& fields) {
    fields.Required("backToMenuButton", _backToMenuButton);
}

void WinWindow::Construct(AllServices& allServices) {
    _inputService = allServices.GetService<IInputService>();
}

void WinWindow::Initialize() {
    _backToMenuButton->OnClick.Add(this, [this] { OnNext.Raise(); });
}

void WinWindow::OnEnable() {
    _inputService->Deactivate();
}

void WinWindow::OnDisable() {
    _inputService->Activate();
}

void LoseView::Describe(Fields& fields) {
    fields.Required("continue", _continue);
}

void LoseView::Activate() {
    _continue->OnClick.Add(this, [this] { OnContinue.Raise(); });
    ActivableComponent::Activate();
}

void LoseView::Deactivate() {
    _continue->OnClick.Remove(this);
    ActivableComponent::Deactivate();
}

void LoadWindow::Describe(Fields& fields) {
    fields.Required("showTime", _showTime);
    fields.Required("canvasGroup", _canvasGroup);
}

void LoadWindow::Show() {
    _isShow = true;
    Activate();
}

void LoadWindow::Hide() {
    _canvasGroup->SetAlpha(1);
    _isShow = false;
}

void LoadWindow::Update() {
    // With `_showTime` 2 and a frame of 0.02 s the factor is 0.04, so alpha goes from 1 to 0.96,
    // then to about 0.92.
    if (!_isShow) _canvasGroup->SetAlpha(Lerp(_canvasGroup->Alpha(), 0.f, _showTime * Time().Delta()));
    if (_canvasGroup->Alpha() <= kFadedOut) Deactivate();
}

}  // namespace tumbleyard::Hailburst
