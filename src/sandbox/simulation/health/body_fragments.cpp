/*
 * Gives the pieces of a split body sprite physics and a limited life, and swaps a destructible
 * sprite's picture after a delay. A split reaches OnSplit through the subscription made in Start;
 * each piece then gets a CharacterDestructionPart, which waits, fades it and destroys it.
 */
#include "sandbox/simulation/health/body_fragments.h"

#include "platform/content/fields.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_field.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace tumbleyard::Sandbox {

void DestructionPartGenerator::Describe(Fields& fields) {
    fields.Optional("destructible", _destructible);
    fields.Required("layer", _layer);
    fields.Optional("destroyDelay", _destroyDelay);
    fields.Optional("destroyDuration", _destroyDuration);
}

void DestructionPartGenerator::Start() {
    if (!_destructible) _destructible = GetObject().Get<DestructibleSprite>();
    _destructible->OnSplit.Add(this, &DestructionPartGenerator::OnSplit);
}

void DestructionPartGenerator::OnSplit(std::span<DestructibleSprite* const> pieces) {
    for (const DestructibleSprite* sprite : pieces) {
        Object& piece = sprite->GetObject();
        piece.SetLayer(_layer);
        piece.Add<Rigidbody>();
        piece.Add<BoxCollider>();
        // A piece may carry these two components itself. They go at once, so that it does not
        // split or set up fragments of its own.
        if (auto* splitter = piece.Find<SpriteSplitter>()) splitter->RemoveNow();
        if (auto* generator = piece.Find<DestructionPartGenerator>()) generator->RemoveNow();
        piece.Add<CharacterDestructionPart>().AutoDestroy(_destroyDelay, _destroyDuration);
    }
}

// The steps are chained, each starting when the last one ends: with a delay of 3 and a fade of 1,
// the object goes after about 4 seconds.
void CharacterDestructionPart::AutoDestroy(float delay, float fadeDuration) {
    DelayedCall(this, delay, [this, fadeDuration] {
        TweenFade(GetObject().Get<SpriteRenderer>(), 0, fadeDuration).OnComplete(this, [this] {
            GetObject().Destroy();
        });
    });
}

void SpriteSetter::Describe(Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("destructibleSprite", _destructibleSprite);
    fields.Required("sprite", _sprite);
}

void SpriteSetter::Start() {
    DelayedCall(this, 1, [this] {
        // Picture and shape change together, so that cuts match what is drawn.
        _spriteRenderer->SetSprite(_sprite);
        _destructibleSprite->SetShape(_sprite);
    });
}

}  // namespace tumbleyard::Sandbox
