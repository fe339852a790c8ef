#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

// Keeps a tiled sprite's object unscaled, so that its tiles keep their size. Fields: size (in whole tiles).
class SpriteStretcher : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { GetObject().SetLocalScale({1, 1}); }

    void TileSprite();

private:
    Vec2 _size{1, 1};
};

}  // namespace tumbleyard::Plinkard
