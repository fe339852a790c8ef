#pragma once

namespace tumbleyard {

// How a tween's progress is spread over its time. `In` starts gently, `Out` ends gently. Content may hold these
// numbers, so they never change.
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom = 37,  // Follows a curve that the tween is given.
};

// Maps time from 0 to 1 to progress, which is exactly 0 and 1 at the ends and may overshoot between them.
float Eased(Ease ease, float time);

}  // namespace tumbleyard
