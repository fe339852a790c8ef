#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tumbleyard {
class UiRect;
}

namespace tumbleyard::Core {

// Bobs and rocks a piece of UI for ever. Speeds are units and degrees a second; a motion without speed or offset is
// off.
class FloatingImage : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    // It rests while hidden, as the loading overlay is for most of a run.
    void OnEnable() override;
    void OnDisable() override;

private:
    // `side` is 1 or -1: the end that this leg goes to.
    void Bob(float side);
    void Rock(float side);

    float _verticalSpeed = 0;
    float _maxVerticalOffset = 0;
    float _initVerticalOffset = 0;
    Ease _verticalEase = Ease::InOutSine;
    float _angularSpeed = 0;
    float _maxAngularOffset = 0;
    float _initAngularOffset = 0;
    Ease _angularEase = Ease::InOutSine;

    Ref<UiRect> _rect;
    // Counted from the anchor, so that it holds when the window changes size.
    Vec2 _initPosition;
    float _initAngle = 0;
    Tween _bob;
    Tween _rock;
};

}  // namespace tumbleyard::Core
