#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class UiRect;
}

namespace tumbleyard::Core {

// A piece of UI that the UIRatioService above it adapts. A screen is low when it is not wider than 1.7 : 1.
class UIRatio : public Component, public IInitializable {
public:
    void Initialize() override;
    virtual void Refresh(bool isLow) = 0;

protected:
    Ref<UiRect> _transform;
};

// Takes one of two anchored positions.
class UIRatioPosition : public UIRatio {
public:
    void Describe(Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    Vec2 _lowPosition;
    Vec2 _largePosition;
};

// Takes one of two scales.
class UIRatioScale : public UIRatio {
public:
    void Describe(Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    float _lowScale = 0.625f;
    float _largeScale = 1;
};

// Takes one of two sizes.
class UIRatioSize : public UIRatio {
public:
    void Describe(Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    Vec2 _lowSize;
    Vec2 _largeSize;
};

// Fits its rectangle, whose parent covers the screen, to the part of the screen that nothing hides.
class UISafeArea : public UIRatio {
public:
    void Describe(Fields& fields) override;
    void Refresh(bool isLow) override;

private:
    bool _isConformX = true;
    bool _isConformY = true;
};

}  // namespace tumbleyard::Core
