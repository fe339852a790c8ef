/*
 * Slides the texture rectangle of a tiled image along each frame, so the pattern scrolls.
 */
#include "core/widgets/pattern_motion_animation.h"

#include "platform/content/fields.h"
#include "platform/ui/tiled_image.h"

namespace tumbleyard::Core {

void PatternMotionAnimation::Describe(Fields& fields) {
    fields.Required("direction", _direction);
}

void PatternMotionAnimation::Awake() {
    _image = GetObject().Get<TiledImage>();
    _size = _image->TextureRect().Size();
}

void PatternMotionAnimation::Update() {
    _counter += Time().Delta();
    // With size (2, 2) and direction (0.5, 0), 4 seconds put the corner at (4, 2).
    const Vec2 corner = _size + _direction * static_cast<float>(_counter);
    _image->SetTextureRect({corner, corner + _size});
}

}  // namespace tumbleyard::Core
