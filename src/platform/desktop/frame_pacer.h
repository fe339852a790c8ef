#pragma once

#include <chrono>

namespace tumbleyard {

// Keeps frames to a rate by sleeping between them.
class FramePacer {
public:
    // After a hitch the game goes on from where it was instead of leaping ahead.
    static constexpr float kLongestFrame = 0.1f;

    // Sleeps until the next frame is due, and returns the seconds that frame covers.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace tumbleyard
