#include "platform/services/application.h"

#include <stdexcept>

namespace tumbleyard {

Application::Application(std::string dataFolder, std::string systemLanguage)
    : _dataFolder(std::move(dataFolder)), _systemLanguage(std::move(systemLanguage)) {
    while (_dataFolder.ends_with('/')) _dataFolder.pop_back();
}

std::string_view Application::Version() const {
    // A save may be dropped when this changes.
    return "1.0.0";
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("The target frame rate must be positive");
    _targetFrameRate = framesPerSecond;
}

void Application::SetPaused(bool paused) {
    if (paused == _isPaused) return;
    _isPaused = paused;
    (paused ? OnPause : OnResume).RaiseGuarded();
}

}  // namespace tumbleyard
