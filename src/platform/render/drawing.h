#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace tumbleyard {

class Camera;

// Builds the draw list of each frame: the drawables that the main camera sees, back to front, then the overlays.
//
// Its section `drawing` of project.yaml lists the sortingLayers, back to front.
class Drawing : public Tracked {
public:
    explicit Drawing(World& world);
    void Describe(Fields& fields);

    // None while no camera is enabled.
    Camera* MainCamera() const { return _cameras.empty() ? nullptr : _cameras.back(); }
    // The last frame's list.
    const DrawList& List() const { return _list; }

    // A sorting layer's place, counted from "Default" towards the front; none for an unknown name.
    std::optional<int> RankOfLayer(std::string_view name) const;
    const std::string& LayerOfRank(int rank) const;

    // Raised once the world is drawn, to add what lies over it, in screen pixels.
    Event<DrawList&> OnOverlay;

private:
    friend class Camera;
    friend class Drawable;

    struct Entry {
        bool operator<(const Entry& other) const;

        int layer;
        int order;
        int objectId;
        std::uint64_t arrival;
        Drawable* drawable;
    };

    int IndexOfLayer(std::string_view name) const;
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void BuildList();
    void Sort();
    void DrawWorld(const Camera* camera);
    void CollectMasks(const Rect& view);
    void DrawMasked(Drawable& drawable, const Rect& bounds);
    void ReportVisibility();

    World& _world;
    std::vector<std::string> _sortingLayers;
    std::vector<Camera*> _cameras;
    // Sorted up to `_sortedCount`, with gaps where drawables have left; newcomers follow.
    std::vector<Entry> _entries;
    std::vector<Entry> _merged;
    std::size_t _sortedCount = 0;
    bool _hasGaps = false;
    std::uint64_t _arrivals = 0;
    std::vector<MaskPiece> _maskPieces;
    std::vector<Ref<Drawable>> _crossedViewEdge;
    DrawList _list;
};

}  // namespace tumbleyard
