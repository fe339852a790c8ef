#pragma once

#include <span>

#include "platform/scene/component.h"

namespace tumbleyard {
class DestructibleSprite;
class Sprite;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Turns the pieces that split off a body sprite into loose fragments.
//
// Fields: destructible (the one beside it), layer, destroyDelay, destroyDuration.
class DestructionPartGenerator : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void OnSplit(std::span<DestructibleSprite* const> pieces);

    Ref<DestructibleSprite> _destructible;
    Layer _layer;
    float _destroyDelay = 3;
    float _destroyDuration = 1;
};

// A fragment of a body.
class CharacterDestructionPart : public Component {
public:
    // Waits in real time, fades and destroys its object.
    void AutoDestroy(float delay, float fadeDuration);
};

// Gives a destructible sprite another picture one second after its start.
//
// Fields: spriteRenderer, destructibleSprite, sprite.
class SpriteSetter : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<DestructibleSprite> _destructibleSprite;
    const Sprite* _sprite = nullptr;
};

}  // namespace tumbleyard::Sandbox
