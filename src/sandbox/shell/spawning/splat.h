#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class SplatLocation { Foreground, Background };

// A stain of blood, shown by the SpriteRenderer beside it. Fields: sprites, backgroundTint, minSizeMod, maxSizeMod.
class Splat : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { _authoredScale = GetObject().LocalScale(); }

    // Draws a picture, a size and an angle. In the foreground it shows only on masks, such as the ground.
    void Initialize(SplatLocation location);

private:
    std::vector<const Sprite*> _sprites;
    Color _backgroundTint;
    float _minSizeMod = 0.8f;
    float _maxSizeMod = 1.5f;
    Vec2 _authoredScale{1, 1};
};

}  // namespace tumbleyard::Sandbox
