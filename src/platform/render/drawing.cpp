/*
 * Keeps the enabled drawables in painting order and fills the draw list from them in each Draw
 * phase. Add and Remove only append or blank entries, and Sort puts the vector in order before the
 * next list is built. DrawWorld then paints what the camera sees and queues the drawables whose
 * visibility has changed, and ReportVisibility tells their listeners at the end of the frame.
 * Overlays are raised last, with the view reset, so their positions are screen pixels.
 */
#include "platform/render/drawing.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace tumbleyard {
namespace {

constexpr std::string_view kDefaultLayer = "Default";
constexpr Color kNoCameraBackground{0, 0, 0};

}  // namespace

// The arrival number differs for every entry, so no two are equal and the painting order is the
// same from frame to frame.
bool Drawing::Entry::operator<(const Entry& other) const {
    return std::tie(layer, order, objectId, arrival) <
           std::tie(other.layer, other.order, other.objectId, other.arrival);
}

Drawing::Drawing(World& world) : _world(world), _sortingLayers{std::string(kDefaultLayer)} {
    _list.Begin(world.Get<Screen>().Size(), kNoCameraBackground);
    world.On(Phase::Draw).Add(this, &Drawing::BuildList);
    // Not straight after drawing, when bodies stand between two steps and listeners must not move them.
    world.On(Phase::EndOfFrame).Add(this, &Drawing::ReportVisibility);
}

void Drawing::Describe(Fields& fields) {
    fields.Optional("sortingLayers", _sortingLayers);
    fields.Check("sortingLayers", RankOfLayer(kDefaultLayer).has_value(), "must include Default");
}

int Drawing::IndexOfLayer(std::string_view name) const {
    return static_cast<int>(std::find(_sortingLayers.begin(), _sortingLayers.end(), name) - _sortingLayers.begin());
}

std::optional<int> Drawing::RankOfLayer(std::string_view name) const {
    const int index = IndexOfLayer(name);
    if (index == std::ssize(_sortingLayers)) return std::nullopt;
    // With the layers Back, Default and Front, the ranks are -1, 0 and 1.
    return index - IndexOfLayer(kDefaultLayer);
}

const std::string& Drawing::LayerOfRank(int rank) const {
    return _sortingLayers.at(rank + IndexOfLayer(kDefaultLayer));
}

void Drawing::Add(Drawable& drawable) {
    drawable._slot = static_cast<int>(_entries.size());
    _entries.push_back({drawable._layer.value, drawable._order, drawable.GetObject().Id(), _arrivals++, &drawable});
}

void Drawing::Remove(Drawable& drawable) {
    if (drawable._slot == Drawable::kNoSlot) return;
    // Blanked rather than erased, so that the slots of the other entries stay valid until Sort
    // renumbers them.
    _entries[drawable._slot].drawable = nullptr;
    _hasGaps = true;
    drawable._slot = Drawable::kNoSlot;
    drawable._inView = false;
    // It will not be met in DrawWorld again while it is off, so its leaving is queued here.
    if (drawable._visible) _crossedViewEdge.emplace_back(drawable);
}

void Drawing::BuildList() {
    Sort();
    const Camera* camera = MainCamera();
    _list.Begin(_world.Get<Screen>().Size(), camera ? camera->Background() : kNoCameraBackground);
    DrawWorld(camera);
    _list.SetView({});
    OnOverlay.RaiseGuarded(_list);
}

void Drawing::Sort() {
    if (!_hasGaps && _sortedCount == _entries.size()) return;
    const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
    std::sort(newcomers, _entries.end());
    _merged.clear();
    // Only the newcomers needed sorting. Blanked entries keep their keys, so the older part is
    // still in order and the two can be merged in one pass.
    std::merge(_entries.begin(), newcomers, newcomers, _entries.end(), std::back_inserter(_merged));

    _entries.clear();
    for (const Entry& entry : _merged) {
        if (!entry.drawable) continue;
        entry.drawable->_slot = static_cast<int>(_entries.size());
        _entries.push_back(entry);
    }
    _sortedCount = _entries.size();
    _hasGaps = false;
}

void Drawing::DrawWorld(const Camera* camera) {
    const Rect view = camera ? camera->VisibleArea() : Rect{};
    if (camera) _list.SetView(camera->View());
    bool masksCollected = false;

    // Sort has just removed the blanked entries, so each pointer is set. Adding a drawable from
    // within Draw could move the vector under this loop.
    for (const Entry& entry : _entries) {
        Drawable& drawable = *entry.drawable;
        const Rect bounds = drawable.Bounds();
        drawable._inView = camera && bounds.Overlaps(view);
        if (drawable._inView != drawable._visible) _crossedViewEdge.emplace_back(drawable);
        if (!drawable._inView) continue;
        if (!drawable._masked) {
            drawable.Draw(_list);
            continue;
        }
        // Masks are gathered at most once a frame, and only if a masked drawable is in view.
        if (!masksCollected) CollectMasks(view);
        masksCollected = true;
        DrawMasked(drawable, bounds);
    }
}

void Drawing::CollectMasks(const Rect& view) {
    _maskPieces.clear();
    for (const Entry& entry : _entries) {
        const Drawable& drawable = *entry.drawable;
        if (drawable._isMask && drawable.Bounds().Overlaps(view)) drawable.AddSilhouette(_maskPieces);
    }
}

void Drawing::DrawMasked(Drawable& drawable, const Rect& bounds) {
    // Paints the drawable once for each piece it overlaps, cut to that piece. Where no piece
    // overlaps, nothing is painted.
    for (const MaskPiece& piece : _maskPieces) {
        if (!piece.bounds.Overlaps(bounds)) continue;
        _list.SetMask(piece.corners);
        drawable.Draw(_list);
    }
    _list.SetMask({});
}

void Drawing::ReportVisibility() {
    // By index, since a listener that switches a drawable off adds to the list.
    for (std::size_t i = 0; i < _crossedViewEdge.size(); ++i) {
        // The reference is empty if the drawable has been destroyed since it was queued.
        if (Drawable* drawable = _crossedViewEdge[i]) drawable->ReportVisibility();
    }
    _crossedViewEdge.clear();
}

}  // namespace tumbleyard
