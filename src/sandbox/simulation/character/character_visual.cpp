/*
 * Switches a stored list of sprite renderers on or off together; the list comes from the content
 * or is gathered by ResetVisuals.
 */
#include "sandbox/simulation/character/character_visual.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard::Sandbox {

void CharacterVisual::Describe(Fields& fields) {
    fields.Optional("visuals", _visuals);
    fields.Operation("Show", &CharacterVisual::Show);
    fields.Operation("Hide", &CharacterVisual::Hide);
}

void CharacterVisual::ResetVisuals(const Object& target) {
    const std::vector<SpriteRenderer*> sprites = target.FindAllInChildren<SpriteRenderer>();
    // Replaces the old list, so sprites outside the new target keep whatever state they were last
    // given.
    _visuals.assign(sprites.begin(), sprites.end());
}

void CharacterVisual::SetShown(bool shown) {
    // Entries without a sprite are skipped.
    for (SpriteRenderer* sprite : _visuals)
        if (sprite) sprite->SetEnabled(shown);
}

}  // namespace tumbleyard::Sandbox
