#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Camera;
}

namespace tumbleyard::Core {

// Something that follows the shape of the screen.
class IRatio {
public:
    virtual ~IRatio() = default;
    // The screen's aspect ratio as a share of the one that the scene was laid out for.
    virtual void UpdateState(float coefficient) = 0;
};

// A part of the world that a RatioHandler adapts.
class RatioComponent : public Component, public IInitializable, public IRatio {};

// Gives the camera on its object a more distant framing on narrow screens.
class CameraRatioComponent : public RatioComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void UpdateState(float coefficient) override;

private:
    static constexpr float _coefficientBorder = 0.98f;

    float _distantSize = 0;
    Vec3 _distantPosition;
    float _normalSize = 0;
    Vec3 _normalPosition;
    Ref<Camera> _camera;
};

// Moves its object outwards on very wide screens.
class HorizontalRatioComponent : public RatioComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { _originPosition = GetObject().LocalPosition(); }
    void UpdateState(float coefficient) override;

private:
    static constexpr float _coefficientBorder = 1.2f;

    float _offset = 1;
    Vec2 _originPosition;
};

// Tells the camera and the adapters below an object whenever the screen's aspect ratio changes.
class RatioHandler : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override { Refresh(); }

    void Initialize() override;
    void Refresh();

private:
    static constexpr float _ratioReserve = 0.01f;

    Ref<Object> _ratioComponentsParent;
    Ref<CameraRatioComponent> _cameraRatio;
    float _originRatio = 1.78f;
    float _lastRatio = 0;
    std::vector<Ref<RatioComponent>> _ratioComponents;
};

}  // namespace tumbleyard::Core
