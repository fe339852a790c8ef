/*
 * Waits after the character's death, fades its sprites together and destroys the object. Awake
 * gathers the sprites and subscribes to OnDeath, so a HealthComponent must exist on or below this
 * object. With the defaults the object goes about 7 seconds after the death, 5 waiting and 2
 * fading.
 */
#include "sandbox/simulation/health/character_destroyer.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/health/health_component.h"

namespace tumbleyard::Sandbox {

void CharacterDestroyer::Describe(Fields& fields) {
    fields.Optional("delay", _delay);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
}

void CharacterDestroyer::Awake() {
    for (SpriteRenderer* sprite : GetObject().FindAllInChildren<SpriteRenderer>(Among::All))
        _spriteRenderersBody.emplace_back(sprite);
    _healthComponent = GetObject().FindInChildren<HealthComponent>();
    _healthComponent->OnDeath.Add(this, &CharacterDestroyer::OnDeath);
}

void CharacterDestroyer::OnDeath() {
    _healthComponent->OnDeath.Remove(this);
    DelayedCall(this, _delay, [this] { FadeOut(); });
}

void CharacterDestroyer::FadeOut() {
    TweenValue(this, 1, 0, _fadeOutDuration, [this](float alpha) {
        for (SpriteRenderer* sprite : _spriteRenderersBody)
            if (sprite) sprite->SetAlpha(alpha);
    }).OnComplete(this, [this] { GetObject().Destroy(); });
}

}  // namespace tumbleyard::Sandbox
