#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/tracked.h"
#include "platform/ui/ui_tree.h"

namespace tumbleyard {

class PointerRouter;
class TypeRegistry;
class World;
class WorldCanvas;

// Lays out and draws the canvases, and finds what is under a screen point: `Use<Ui>()`. Points are pixels from the
// bottom left.
class Ui : public Tracked {
public:
    explicit Ui(World& world);
    ~Ui() override;
    static void RegisterTypes(TypeRegistry& types);

    // The frontmost object that takes a touch there; none when it would reach the world. `seeThrough` names objects
    // to look past, as if they were not there.
    Object* Raycast(Vec2 point, const SeeThrough& seeThrough = {});
    bool IsOverUi(Vec2 point) { return Raycast(point) != nullptr; }
    // The same for `Input::PointerPosition()`.
    bool IsPointerOverUi();
    // Whether anything that takes touches is shown on or below the object, covered or not.
    bool IsTouchable(const Object& object);

    // Brings all rectangles up to date now. It happens by itself before each frame is drawn.
    void UpdateLayout();

    // These three tell of the last layout. None for an object that is on no enabled canvas.
    std::optional<Rect> ScreenRect(const Object& object) const;
    // False too while a group has faded it out, it is scaled to nothing, or it is outside its clip or the screen.
    bool IsShown(const Object& object) const;
    // None unless the object is shown and has a Text that is switched on and not transparent.
    const std::string* ShownText(const Object& object) const;

    // A screen point in the frame of a UI object, on either kind of canvas.
    Vec2 ToLocal(const Object& object, Vec2 point) const;

    PointerRouter& Pointers() { return *_pointers; }

private:
    friend class Canvas;
    friend class WorldCanvas;

    struct Located {
        const UiTree::Entry* entry = nullptr;
        Rect screenRect;
    };

    void RefreshCanvases();
    void Draw(DrawList& list);
    Object* RaycastWorld(Vec2 point, const SeeThrough& seeThrough);
    Located Locate(const Object& object) const;
    Affine WorldView() const;

    World& _world;
    // Back to front after a refresh.
    std::vector<Canvas*> _canvases;
    std::vector<WorldCanvas*> _worldCanvases;
    std::unique_ptr<PointerRouter> _pointers;
};

}  // namespace tumbleyard
