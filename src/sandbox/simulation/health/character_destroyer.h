#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class HealthComponent;

// Fades a dead character away and removes it. Every sprite below it at its start fades.
//
// Fields: delay (real seconds, 5), fadeOutDuration (2).
class CharacterDestroyer : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void OnDeath();
    void FadeOut();

    float _delay = 5;
    float _fadeOutDuration = 2;
    Ref<HealthComponent> _healthComponent;
    std::vector<Ref<SpriteRenderer>> _spriteRenderersBody;
};

}  // namespace tumbleyard::Sandbox
