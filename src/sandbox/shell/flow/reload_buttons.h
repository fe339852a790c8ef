#pragma once

#include "sandbox/simulation/controls/scaled_button.h"

namespace tumbleyard::Sandbox {

class Reloader;

// Starts the location afresh.
class RestartButton : public ScaledButton {
public:
    void Construct(AudioSystem& audioSystem, Reloader& reloader);

    void OnClickButton() override;

private:
    Reloader* _reloader = nullptr;
};

// Leads from a location back to the Sandbox's own menu. Fields: baseButton.
class SceneLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Reloader& reloader) { _reloader = &reloader; }
    void Start() override;

    void LoadScene();

private:
    Ref<BaseButton> _baseButton;
    Reloader* _reloader = nullptr;
};

}  // namespace tumbleyard::Sandbox
