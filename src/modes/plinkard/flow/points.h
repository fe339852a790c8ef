#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

enum class CharacterType { OneHand, TwoHand };
enum class EnemyType { Red, Green };
enum class HostageType { Panda, Elephant, Dog };

// Marks where a level puts someone's feet.
class Point : public Component {
public:
    Vec2 GetPosition() const { return GetObject().Position(); }
};

// Where the shooter stands.
class CharacterPoint : public Point {
public:
    void Describe(Fields& fields) override;

    CharacterType Type = CharacterType::OneHand;
};

// Where an enemy stands.
class EnemyPoint : public Point {
public:
    void Describe(Fields& fields) override;

    EnemyType GetEnemyType() const { return _enemyType; }

private:
    EnemyType _enemyType = EnemyType::Red;
};

// Where a hostage sits.
class HostagePoint : public Point {
public:
    void Describe(Fields& fields) override;

    HostageType Type = HostageType::Panda;
};

}  // namespace tumbleyard::Plinkard
