#pragma once

#include <functional>

#include "platform/tween/tween.h"
#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard {
class Image;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class Reloader;
class ReviveSystem;

// Shown after a loss; offers a restart and the way home.
//
// Fields: mainVisual (the result panel), scaleDuration, restartButton, backButton; for the revive offer reviveVisual,
// reviveButton, reviveImage (drains), scaledObject (pulses), reviveDuration.
class LoseWindow : public BaseWindow {
public:
    static constexpr float SCALE_K = 1.15f;
    static constexpr int SCALE_COUNT = 6;

    void Describe(Fields& fields) override;
    void Construct(Reloader& reloader, ReviveSystem& reviveSystem);
    void Start() override;

    void ShowResult() { ShowAnimation(*_mainVisual); }
    // The revive offer is switched off, so this leads to the result too.
    void ShowRevive() { ShowResult(); }
    void ShowAnimation(Object& target);

    void OnBackClick();
    void OnRestartClick();
    void OnReviveClick() { _reviveSequence.Kill(); }

    // The revive offer, which the game does not make: its countdown, and what follows its ad.
    void StartReviveCountdown(std::function<void()> onComplete);
    void OnRewardEnd(bool success);

private:
    Ref<Object> _mainVisual;
    Ref<Object> _reviveVisual;
    Ref<Image> _reviveImage;
    float _scaleDuration = 0.5f;
    float _reviveDuration = 5;
    Ref<Object> _scaledObject;
    Ref<BaseButton> _reviveButton;
    Ref<BaseButton> _restartButton;
    Ref<BaseButton> _backButton;

    Tween _reviveSequence;
    Reloader* _reloader = nullptr;
    Ref<ReviveSystem> _reviveSystem;
};

}  // namespace tumbleyard::Sandbox
