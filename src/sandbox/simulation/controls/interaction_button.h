#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tumbleyard::Sandbox {

class BaseButton;

// The base of the buttons that pop up, and pulse, over something a character can use. It hides itself at its start.
//
// Fields: baseButton (the one beside it).
class InteractionButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    virtual void Show();
    virtual void Hide();

protected:
    virtual void Init();
    virtual void OnClick() {}
    virtual void ScaleAnimation();

private:
    void StopScaleAnimation();
    void OnCompletedHide() { GetObject().SetActive(false); }

    Ref<BaseButton> _baseButton;
    Vec2 _originScale{1, 1};
    Tween _popTween;
    Tween _scaleAnimation;
    bool _inited = false;
};

}  // namespace tumbleyard::Sandbox
