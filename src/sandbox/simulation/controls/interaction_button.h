#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tumbleyard {
class Collider;
}  // namespace tumbleyard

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
    // The rank of its keys among the other buttons of their group: the nearer what it offers lies to the trigger of the
    // one it is offered to, the higher; the lowest while it is not on offer.
    static float RankByNearness(bool onOffer, const Object& offer, const Collider* trigger);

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
