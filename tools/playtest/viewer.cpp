/*
 * Paces and presents frames in the window, or saves them as screenshots.
 */
#include "playtest/viewer.h"

#include <filesystem>

#include "platform/desktop/window_events.h"

namespace tumbleyard::Playtest {

bool Viewer::Show(const DrawList& frame, int framesPerSecond) {
    _pacer.WaitForFrame(framesPerSecond);
    _renderer.Present(frame);
    return DiscardWindowEvents();
}

void Viewer::Save(const DrawList& frame, const std::string& file) {
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    _renderer.SaveScreenshot(frame, file);
}

}  // namespace tumbleyard::Playtest
