#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/physics/collider.h"

// The components that go beside a DestructibleSprite.
namespace tumbleyard {

// While it is there and enabled, parts that a stamp has cut loose become pieces of their own, and slivers vanish.
class SpriteSplitter final : public Component {};

// Cracks the sprite into pieces.
//
// Fields: pieces (about how many; 5), burst (the speed at which they fly apart; 3), edgeColor and edgeWidth (the
// outline drawn along the cracks; ink, 0.03).
class SpriteFracturer final : public Component {
public:
    void Describe(Fields& fields) override;
    // False when too little is left to crack. It needs no splitter.
    bool TryFracture();

private:
    int _pieces = 5;
    float _burst = 3;
    Color _edgeColor{0.17f, 0.13f, 0.25f};
    float _edgeWidth = 0.03f;
};

// A collider that follows what is left of the sprite, with holes filled. Fields: tolerance (0.03), and a Collider's.
class TracedCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Retrace() { Reshape(); }

private:
    bool AddShapes(std::vector<Shape>& shapes) const override;

    float _tolerance = 0.03f;
};

// Keeps the Rigidbody's mass in proportion to what is left of the sprite.
//
// Fields: wholeMass (the body's own mass when left out).
class TracedMass final : public Component {
public:
    void Describe(Fields& fields) override;
    // Happens by itself with every cut. Returns the mass.
    float Recalculate();

private:
    std::optional<float> _wholeMass;
};

}  // namespace tumbleyard
