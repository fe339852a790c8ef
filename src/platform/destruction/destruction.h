#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/destruction/pixels/islands.h"
#include "platform/destruction/sprite_stamp.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

class Container;
class DestructibleSprite;
class Object;
class TypeRegistry;

// The system that knows all destructible sprites.
class Destruction {
public:
    static void RegisterTypes(TypeRegistry& types);

    // Stamps every active destructible sprite on the layers, except those on the excluded objects.
    void Stamp(const SpriteStamp& stamp, LayerMask layers, std::span<const Ref<Object>> excluded = {});
    // Pieces are made through this container, and so injected, for as long as it lives; otherwise as plain copies.
    void SetContainer(Container* container);

private:
    friend class DestructibleSprite;
    friend class SpriteFracturer;
    friend class TracedCollider;

    // A sprite's decoded pixels, and how many of them are solid.
    struct Original {
        const Sprite* sprite;
        Bitmap pixels;
        int area;
    };

    const Original& OriginalOf(const Sprite& sprite);
    Object& Copy(const Object& original);

    std::vector<DestructibleSprite*> _sprites;
    // A stack, since a subscriber may stamp again.
    std::vector<Ref<DestructibleSprite>> _targets;
    std::deque<Original> _originals;
    IslandMap _islands;
    Ref<Container> _container;
};

}  // namespace tumbleyard
