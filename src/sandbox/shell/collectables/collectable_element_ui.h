#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Image;
class Sprite;
class UiRect;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class CollectablesType { None, Lemon };

// The slot of one collectable, in a location's panel or in the win window. Fields: visual (the image that fills it).
class CollectableElementUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    UiRect& RectTransform() const;
    bool Filled() const { return _filled; }
    CollectablesType Type() const { return _type; }

    void SetSprite(const Sprite* sprite);
    void SetType(CollectablesType type) { _type = type; }
    void Fill();
    // Reserves the slot for something that is still on its way.
    void MarkFilled() { _filled = true; }
    void PunchAnimation();

private:
    Ref<Image> _visual;
    bool _filled = false;
    CollectablesType _type = CollectablesType::None;
};

}  // namespace tumbleyard::Sandbox
