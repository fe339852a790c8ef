#pragma once

#include <functional>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Animator;
class CanvasGroup;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// A piece of UI that is opened and closed as a whole.
class Screen : public Component, public IInitializable, public IActivable {
public:
    void Initialize() override {}
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override;

    // Runs once, at the next deactivation.
    std::function<void()> OnDeactivationCallback;

protected:
    Screen() = default;
};

// A Screen that plays its animator's state for the trigger "Close" before it goes.
class AnimatedScreen : public Screen {
public:
    void Describe(Fields& fields) override;
    void Activate() override;
    void Deactivate() override;

protected:
    AnimatedScreen() = default;

private:
    static constexpr const char* _close = "Close";

    Routine DeactivateAfterAnimation();

    Ref<Animator> _animator;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace tumbleyard::Core
