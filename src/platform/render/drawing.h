#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/render/draw_list.h"

namespace tumbleyard {

class Camera;
class Drawable;
class Fields;
class SpriteMask;
class World;

// Builds the draw list of each frame: the drawables that the main camera sees, back to front, then the overlays.
//
// Settings in project.yaml: sortingLayers (names, back to front).
class Drawing : public Tracked {
public:
    explicit Drawing(World& world);
    void Describe(Fields& fields);

    // None while no camera is enabled.
    Camera* MainCamera() const;
    // The last frame's list.
    const DrawList& List() const { return _list; }
    // Runs in every frame's drawing phase.
    void BuildList();

    // Raised once the world is drawn, to add what lies over it, in screen pixels.
    Event<DrawList&> OnOverlay;

private:
    friend class Camera;
    friend class Drawable;
    friend class SpriteMask;
    friend class SpriteRenderer;

    struct Entry {
        int layer;
        int order;
        std::uint64_t objectId;
        std::uint64_t arrival;
        Drawable* drawable;
    };

    int LayerIndex(std::string_view name) const;
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Sort();
    void DrawWorld(const Camera* camera);

    World& _world;
    std::vector<std::string> _sortingLayers{"Default"};
    std::vector<Camera*> _cameras;
    std::vector<SpriteMask*> _masks;
    // Sorted up to `_sortedCount`, with gaps where drawables have left; newcomers follow.
    std::vector<Entry> _entries;
    std::vector<Entry> _merged;
    std::size_t _sortedCount = 0;
    bool _hasGaps = false;
    std::uint64_t _arrivals = 0;
    std::vector<Ref<Drawable>> _crossedViewEdge;
    DrawList _list;
};

}  // namespace tumbleyard
