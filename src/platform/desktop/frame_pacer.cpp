#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tumbleyard {

float FramePacer::WaitForFrame(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_lastFrame, now);
    return std::min(elapsed.count(), kLongestFrame);
}

}  // namespace tumbleyard
