#pragma once

#include "platform/services/application.h"

namespace tumbleyard::Core {

// Fixes the frame rate and keeps the screen awake.
class AppSettingsService {
public:
    explicit AppSettingsService(Application& application) : _application(application) {}

    void ApplySetting() {
        _application.SetTargetFrameRate(60);
        _application.SetScreenMaySleep(false);
    }

private:
    Application& _application;
};

}  // namespace tumbleyard::Core
