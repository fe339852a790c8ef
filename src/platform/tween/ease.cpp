#include "platform/tween/ease.h"

#include "platform/base/math.h"

namespace tumbleyard {
namespace {

// Each arc of the bounce is half as long as the one before, and so a quarter as high.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EasedIn(Ease family, float t) {
    constexpr float kTenthOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / 0.3f);
        case Ease::InBack: return t * t * (t + kTenthOvershoot * (t - 1));
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1 || ease < Ease::InSine || ease > Ease::InOutBounce) return Clamp01(time);

    // The eases come in threes, and the second and third are mirror images of the first.
    const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EasedIn(family, time);
    if (variant == 1) return 1 - EasedIn(family, 1 - time);
    return time < 0.5f ? EasedIn(family, 2 * time) / 2 : 1 - EasedIn(family, 2 - 2 * time) / 2;
}

}  // namespace tumbleyard
