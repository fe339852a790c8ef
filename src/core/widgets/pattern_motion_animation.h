#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class TiledImage;
}

namespace tumbleyard::Core {

// Scrolls the tiled image on its object, by `direction` repeats a second.
class PatternMotionAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Vec2 _direction;
    Ref<TiledImage> _image;
    Vec2 _size;
    double _counter = 0;
};

}  // namespace tumbleyard::Core
