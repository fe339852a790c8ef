#pragma once

#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace tumbleyard {

enum class RuntimePlatform { Linux, Android, IOS };

// The running program and the device under it.
class Application {
public:
    // `systemLanguage` is a two-letter code such as "en" or "ru".
    Application(std::string dataFolder, std::string systemLanguage, std::string_view version);

    // Where saves go. It has no trailing slash.
    const std::string& DataFolder() const { return _dataFolder; }
    std::string_view Version() const { return _version; }
    RuntimePlatform Platform() const { return RuntimePlatform::Linux; }
    const std::string& SystemLanguage() const { return _systemLanguage; }

    // The main loop sleeps so as not to go faster. Throws for a rate that is not positive.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    bool ScreenMaySleep() const { return _screenMaySleep; }
    void SetScreenMaySleep(bool maySleep) { _screenMaySleep = maySleep; }

    // The app is paused, and runs no frames, while its window is minimised.
    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

    Event<> OnPause;
    Event<> OnResume;
    // Raised once, after the last frame and while every object is still there.
    Event<> OnQuit;

private:
    std::string _dataFolder;
    std::string _systemLanguage;
    std::string _version;
    int _targetFrameRate = 60;
    bool _screenMaySleep = true;
    bool _isPaused = false;
};

}  // namespace tumbleyard
