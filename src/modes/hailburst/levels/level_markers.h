#pragma once

#include "modes/hailburst/enemies/enemy_type.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
class PolygonCollider;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

// Where the hero starts.
class HeroPoint : public Component {};

// Where one enemy starts.
class EnemyPoint : public Component {
public:
    void Describe(Fields& fields) override;

    EnemyType GetEnemyType() const { return _enemyType; }

private:
    EnemyType _enemyType{};
};

// The outline that the camera stays within.
class Confiner : public Component {
public:
    void Describe(Fields& fields) override;

    PolygonCollider& PolygonCollider2D() const { return *_polygonCollider2D; }

private:
    Ref<PolygonCollider> _polygonCollider2D;
};

// A ledge that the hero can drop through.
class Platform : public Component {
public:
    void Describe(Fields& fields) override;

    Collider& Collider2D() const { return *_collider2D; }

private:
    Ref<Collider> _collider2D;
};

// A collider at which flying enemies turn back.
class FlyingEnemyBlocker : public Component {};

}  // namespace tumbleyard::Hailburst
