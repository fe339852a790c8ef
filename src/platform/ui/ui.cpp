/*
 * Ties the canvases to the frame, with pointer routing, layout and overlay drawing each run from a
 * hook set in the constructor. Screen canvases are sorted by depth, drawn back to front and
 * searched for touches front to back; world canvases are searched only when none of those is hit.
 * Each canvas has a tree of placed entries that answers the hit tests. Raycast and IsTouchable
 * refresh the trees first, while ScreenRect, IsShown and ShownText read them as they stand.
 */
#include "platform/ui/ui.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/text.h"

namespace tumbleyard {

namespace {

// Sorting order comes first and the object's id breaks ties, so canvases of equal order keep a
// fixed order among themselves.
template <class AnyCanvas>
std::pair<int, int> DepthOf(const AnyCanvas* canvas) {
    return {canvas->SortingOrder(), canvas->GetObject().Id()};
}

}  // namespace

Ui::Ui(World& world) : _world(world), _pointers(std::make_unique<PointerRouter>(world, *this)) {
    world.On(Phase::Pointer).Add(this, [this] { _pointers->Route(); });
    world.On(Phase::Layout).Add(this, &Ui::UpdateLayout);
    world.Get<Drawing>().OnOverlay.Add(this, &Ui::Draw);
}

// Defined here because the header only declares PointerRouter, and deleting it through the
// unique_ptr needs the whole type.
Ui::~Ui() = default;

Object* Ui::Raycast(Vec2 point, const SeeThrough& seeThrough) {
    RefreshCanvases();
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
        const UiTree* tree = (*canvas)->Tree();
        if (Object* hit = tree ? tree->HitTest(point, *canvas, seeThrough) : nullptr) return hit;
    }
    return RaycastWorld(point, seeThrough);
}

Object* Ui::RaycastWorld(Vec2 point, const SeeThrough& seeThrough) {
    const Camera* camera = _world.Get<Drawing>().MainCamera();
    if (!camera) return nullptr;
    const WorldCanvas* front = nullptr;
    Object* frontHit = nullptr;
    for (WorldCanvas* canvas : _worldCanvases) {
        // These canvases are not sorted, so the loop goes through them all and keeps the frontmost
        // hit. One that lies behind the best hit so far is skipped before its tree is refreshed.
        if (!canvas->_blocksRaycasts || (front && DepthOf(canvas) < DepthOf(front))) continue;
        canvas->_tree.Refresh(canvas->GetObject());
        if (Object* hit = canvas->_tree.HitTest(camera->ScreenToWorldPoint(point), nullptr, seeThrough)) {
            front = canvas;
            frontHit = hit;
        }
    }
    return frontHit;
}

bool Ui::IsPointerOverUi() {
    return IsOverUi(_world.Get<Input>().PointerPosition());
}

bool Ui::IsTouchable(const Object& object) {
    if (!object.IsActive()) return false;
    // The object may have been shown or moved since the last layout, so the trees are brought up
    // to date before they are asked.
    UpdateLayout();
    for (Canvas* canvas : _canvases)
        if (canvas->Tree() && canvas->Tree()->HasTouchableWithin(object, canvas)) return true;
    for (const WorldCanvas* canvas : _worldCanvases)
        if (canvas->_blocksRaycasts && canvas->_tree.HasTouchableWithin(object, nullptr)) return true;
    return false;
}

void Ui::UpdateLayout() {
    RefreshCanvases();
    for (WorldCanvas* canvas : _worldCanvases) canvas->_tree.Refresh(canvas->GetObject());
}

std::optional<Rect> Ui::ScreenRect(const Object& object) const {
    const Located located = Locate(object);
    return located.entry ? std::optional(located.screenRect) : std::nullopt;
}

bool Ui::IsShown(const Object& object) const {
    const Located located = Locate(object);
    return located.entry && located.entry->shown && located.screenRect.Overlaps({{}, _world.Get<Screen>().Size()});
}

const std::string* Ui::ShownText(const Object& object) const {
    const Text* text = object.Find<Text>();
    // IsShown has to come before Locate here, as it makes sure that there is an entry to read.
    return text && IsShown(object) && Locate(object).entry->painted ? &text->GetText() : nullptr;
}

Vec2 Ui::ToLocal(const Object& object, Vec2 point) const {
    // Objects on a world canvas are placed in the world, so the screen point is first taken back
    // through the camera's view.
    return object.ToLocal(object.FindInParents<WorldCanvas>() ? WorldView().Inverse().Point(point) : point);
}

void Ui::RefreshCanvases() {
    // Sorted at every refresh, so a changed sorting order takes effect without the canvas being
    // added again.
    std::sort(_canvases.begin(), _canvases.end(),
              [](const Canvas* a, const Canvas* b) { return DepthOf(a) < DepthOf(b); });
    for (Canvas* canvas : _canvases) canvas->Refresh();
}

void Ui::Draw(DrawList& list) {
    for (Canvas* canvas : _canvases)
        if (const UiTree* tree = canvas->Tree()) tree->Draw(list, canvas);
}

Ui::Located Ui::Locate(const Object& object) const {
    if (!object.IsActive()) return {};
    const UiTree* tree = nullptr;
    Affine view;
    // An object on a disabled canvas leaves the tree null and so gets an empty result. The view is
    // only filled in for world canvases, whose placements still have to be brought to the screen.
    if (Canvas* canvas = object.FindInParents<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) tree = canvas->Tree();
    } else if (const WorldCanvas* worldCanvas = object.FindInParents<WorldCanvas>()) {
        if (worldCanvas->IsActiveAndEnabled()) tree = &worldCanvas->_tree;
        view = WorldView();
    }
    const UiTree::Entry* entry = tree ? tree->Find(object) : nullptr;
    if (!entry) return {};
    return {entry, BoundsOf(view * entry->placement, entry->shownArea)};
}

Affine Ui::WorldView() const {
    const Camera* camera = _world.Get<Drawing>().MainCamera();
    return camera ? camera->View() : Affine();
}

}  // namespace tumbleyard
