/*
 * Keeps the program-wide settings and turns a change of the pause state into one event; setting
 * the same state again raises nothing.
 */
#include "platform/services/application.h"

#include <stdexcept>

namespace tumbleyard {

Application::Application(std::string dataFolder, std::string systemLanguage, std::string_view version)
    : _dataFolder(std::move(dataFolder)), _systemLanguage(std::move(systemLanguage)), _version(version) {
    while (_dataFolder.ends_with('/')) _dataFolder.pop_back();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) throw std::invalid_argument("The target frame rate must be positive");
    _targetFrameRate = framesPerSecond;
}

void Application::SetPaused(bool paused) {
    if (paused == _isPaused) return;
    // Stored before the event goes out, so a listener that asks IsPaused sees the new state.
    _isPaused = paused;
    (paused ? OnPause : OnResume).RaiseGuarded();
}

}  // namespace tumbleyard
