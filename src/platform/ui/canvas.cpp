/*
 * Fits screen canvases to the window and enters both kinds of canvas in the lists of Ui while they
 * are enabled. Only the outermost canvas scales itself and refreshes a tree; those below it share
 * that tree.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/render/screen.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

float Canvas::ScaleFor(Vec2 screenSize) {
    // The tighter side decides: 2560 x 1080 gives min(2, 1.5) = 1.5, which shows about 1707 x 720
    // units.
    return std::min(screenSize.x / 1280, screenSize.y / 720);
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("order", _order);
}

void Canvas::Awake() {
    WatchObject(true);
    UiRect::Ensure(GetObject());
    if (&Outermost() == this) FitScreen();
}

void Canvas::OnEnable() {
    Use<Ui>()._canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<Ui>()._canvases, this);
}

Canvas& Canvas::Outermost() {
    if (!_outermost) {
        // Climbs to the very top, so the last canvas found wins. The result is kept until
        // OnReparented clears it.
        for (const Object* above = &GetObject(); above; above = above->Parent())
            if (Canvas* canvas = above->Find<Canvas>()) _outermost = canvas;
    }
    return *_outermost;
}

const UiTree* Canvas::Tree() {
    return Outermost().IsActiveAndEnabled() ? &Outermost()._tree : nullptr;
}

void Canvas::Refresh() {
    if (&Outermost() == this) {
        FitScreen();
        _tree.Refresh(GetObject());
    } else if (std::exchange(_screenSize, {}) != Vec2()) {
        // It has been put under another canvas, which does the scaling from now on.
        GetObject().SetLocalPosition({});
        GetObject().SetLocalScale({1, 1});
    }
}

void Canvas::FitScreen() {
    const Vec2 size = Use<Screen>().Size();
    if (size == _screenSize) return;
    _screenSize = size;
    const float scale = ScaleFor(size);
    // Position is in pixels but the root size in units: 1920 x 1080 at scale 1.5 becomes 1280 x
    // 720.
    GetObject().SetPosition(size * 0.5f);
    GetObject().SetLocalScale({scale, scale});
    UiRect::Ensure(GetObject()).SetRootSize(size / scale);
}

void WorldCanvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}

void WorldCanvas::Awake() {
    UiRect::Ensure(GetObject());
}

void WorldCanvas::OnEnable() {
    Drawable::OnEnable();
    Use<Ui>()._worldCanvases.push_back(this);
}

void WorldCanvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Use<Ui>()._worldCanvases, this);
}

}  // namespace tumbleyard
