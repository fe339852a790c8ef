/*
 * Keeps the list of enabled destructible sprites and hands each stamp to those it concerns. It
 * also holds what they share: the decoded originals, the island map and the way to copy an object
 * for a piece.
 */
#include "platform/destruction/destruction.h"

#include <algorithm>

#include "platform/content/type_registry.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/inject/container.h"
#include "platform/render/sprite.h"

namespace tumbleyard {

void Destruction::RegisterTypes(TypeRegistry& types) {
    types.Add<DestructibleSprite, SpriteSplitter, SpriteFracturer, TracedCollider, TracedMass>();
}

void Destruction::Stamp(const SpriteStamp& stamp, LayerMask layers, std::span<const Ref<Object>> excluded) {
    // Targets are gathered before any is stamped, since stamping can change _sprites. A nested
    // call works above this call's entries and trims back to its own bottom: with three targets
    // here, it starts at 3.
    const size_t bottom = _targets.size();
    for (DestructibleSprite* sprite : _sprites) {
        const Object* object = &sprite->GetObject();
        if (layers.Has(object->GetLayer()) && std::find(excluded.begin(), excluded.end(), object) == excluded.end())
            _targets.emplace_back(sprite);
    }
    for (size_t i = bottom, top = _targets.size(); i < top; ++i) {
        DestructibleSprite* sprite = _targets[i];
        // An earlier target's subscribers may have destroyed or disabled this one.
        if (sprite && sprite->IsActiveAndEnabled()) Guarded(sprite, [&] { sprite->Stamp(stamp); });
    }
    _targets.resize(bottom);
}

void Destruction::SetContainer(Container* container) {
    _container = container;
}

const Destruction::Original& Destruction::OriginalOf(const Sprite& sprite) {
    for (const Original& original : _originals) {
        if (original.sprite == &sprite) return original;
    }
    Bitmap pixels = sprite.ReadPixels();
    const auto area = static_cast<int>(std::count_if(pixels.pixels.begin(), pixels.pixels.end(), IsSolid));
    // Callers keep references to these entries, and a deque leaves them in place when it grows at
    // the end.
    return _originals.emplace_back(&sprite, std::move(pixels), area);
}

Object& Destruction::Copy(const Object& original) {
    const Placement placement{nullptr, original.Position(), original.Rotation()};
    Object& copy = _container ? _container->Instantiate(original, placement)
                              : original.GetWorld().Instantiate(original, placement);
    // The original may have its size and its mirror from a parent.
    copy.SetLocalAngles({0, 0, original.Rotation()});
    copy.SetLocalScale(original.WorldScale());
    return copy;
}

}  // namespace tumbleyard
