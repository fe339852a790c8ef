#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/ui_tree.h"

namespace tumbleyard {

// The top of a tree of UI that lies over the world. Later children are in front of earlier ones.
//
// It covers the window and scales so that at least 1280 x 720 units are in it. The world positions of the objects below
// it are screen pixels. A canvas below another is an ordinary rectangle that is drawn at its own order.
//
// Fields: order (higher is in front, 0; among equals the one made later).
class Canvas : public Component {
public:
    // Screen pixels for each unit.
    static float ScaleFor(Vec2 screenSize);

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

private:
    friend class Ui;

    bool WakesEarly() const override { return true; }
    void OnReparented() override { _outermost = nullptr; }

    Canvas& Outermost();
    // None while the outermost canvas is switched off.
    const UiTree* Tree();
    void Refresh();
    void FitScreen();

    int _order = 0;
    Ref<Canvas> _outermost;
    Vec2 _screenSize;
    UiTree _tree;
};

// The top of a tree of UI that stands in the world and is sorted among its sprites: a health bar, a pop-up button.
//
// Give its object a UiRect for the size, and `scale: 0.01` to author in the usual UI units. Whatever is on a screen
// canvas gets a touch first.
//
// Fields: those of Drawable, blocksRaycasts (true; turn it off for what is only to be looked at).
class WorldCanvas : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Rect Bounds() const override { return _tree.Bounds(); }
    void Draw(DrawList& list) override { _tree.Draw(list, nullptr); }

private:
    friend class Ui;

    bool _blocksRaycasts = true;
    UiTree _tree;
};

}  // namespace tumbleyard
