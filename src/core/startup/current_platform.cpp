/*
 * Reduces the running platform to a choice between Android and everything else, then runs one of
 * two callbacks or shows one of two objects by it. The component makes its choice on waking.
 */
#include "core/startup/current_platform.h"

#include "platform/content/fields.h"
#include "platform/services/application.h"

namespace tumbleyard::Core {

bool CurrentPlatform::TargetIsAndroid(const Application& application) {
    return application.Platform() == RuntimePlatform::Android;
}

void CurrentPlatform::SelectAndRunMethod(const Application& application, const std::function<void()>& androidMethod,
                                         const std::function<void()>& iosMethod) {
    // The test is on the chosen function alone, so an empty one does not fall back to the other.
    if (const auto& method = TargetIsAndroid(application) ? androidMethod : iosMethod) method();
}

void PlatformContentSelector::Describe(Fields& fields) {
    fields.Optional("iosRoot", _iosRoot);
    fields.Optional("androidRoot", _androidRoot);
}

void PlatformContentSelector::Awake() {
    SetPlatform(CurrentPlatform::TargetIsAndroid(Use<Application>()));
}

void PlatformContentSelector::SetPlatform(bool isAndroid) {
    // Either root may be left out, and the other is still switched.
    if (_androidRoot) _androidRoot->SetActive(isAndroid);
    if (_iosRoot) _iosRoot->SetActive(!isAndroid);
}

}  // namespace tumbleyard::Core
