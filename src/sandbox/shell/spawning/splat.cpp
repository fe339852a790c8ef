/*
 * Binds the look of a blood stain and randomises it on request. Initialize picks a sprite, a scale
 * and a rotation, then sets masking or tint and the sorting order by location.
 */
#include "sandbox/shell/spawning/splat.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard::Sandbox {

void Splat::Describe(Fields& fields) {
    fields.Required("sprites", _sprites);
    // The list is tested as it stands at this call, so the check must follow the line that reads
    // it. Initialize picks from the list and needs at least one entry.
    fields.Check("sprites", !_sprites.empty(), "must name at least one sprite");
    fields.Optional("backgroundTint", _backgroundTint);
    fields.Optional("minSizeMod", _minSizeMod);
    fields.Optional("maxSizeMod", _maxSizeMod);
}

// Relies on Awake having stored the authored scale. With the default factors, an authored scale of
// 2 ends up between 1.6 and 3, however often the splat is reused.
void Splat::Initialize(SplatLocation location) {
    auto& renderer = GetObject().Get<SpriteRenderer>();
    renderer.SetSprite(Rng().Pick(_sprites));
    // From the authored scale, so that a splat does not grow each time its pool hands it out.
    GetObject().SetLocalScale(_authoredScale * Rng().Range(_minSizeMod, _maxSizeMod));
    GetObject().SetRotation(static_cast<float>(Rng().Range(-360, 360)));
    if (location == SplatLocation::Foreground) {
        renderer.SetMasked(true);
        renderer.SetSortingOrder(3);
    } else {
        renderer.SetColor(_backgroundTint);
        renderer.SetSortingOrder(0);
    }
}

}  // namespace tumbleyard::Sandbox
