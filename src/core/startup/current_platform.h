#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tumbleyard {
class Application;
}

namespace tumbleyard::Core {

namespace CurrentPlatform {

bool TargetIsAndroid(const Application& application);
// The second method runs everywhere but on Android. An empty one is skipped.
void SelectAndRunMethod(const Application& application, const std::function<void()>& androidMethod,
                        const std::function<void()>& iosMethod);

}  // namespace CurrentPlatform

// Shows one of two objects, by whether the game runs on Android.
class PlatformContentSelector : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    void SetPlatform(bool isAndroid);

private:
    Ref<Object> _iosRoot;
    Ref<Object> _androidRoot;
};

}  // namespace tumbleyard::Core
