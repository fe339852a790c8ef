#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class UIRatio;

// Refreshes the UIRatio adapters on and below its object whenever the screen's size, orientation or safe area changes.
class UIRatioService : public Component, public IInitializable {
public:
    void Start() override { Initialize(); }
    void Update() override { Refresh(); }

    void Initialize() override;
    void Refresh();
    void UpdateView();

private:
    static constexpr float _minScreenRatio = 1.7f;

    Rect _lastSafeArea;
    Vec2 _lastScreenSize;
    ScreenOrientation _lastOrientation = ScreenOrientation::AutoRotation;
    std::vector<Ref<UIRatio>> _ratios;
};

}  // namespace tumbleyard::Core
