#pragma once

#include "platform/content/content_event.h"
#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"

namespace tumbleyard {
class CircleCollider;
}

namespace tumbleyard::Sandbox {

class CameraController;
class Character;

// The sign over a character that is tapped to take control of it. Its tap area grows as the camera zooms out.
//
// Fields: character, radiusRange (at the smallest and at the largest zoom), circleCollider, dragAndDropAttribute,
// onClick.
class PlayableCharacterMark : public Component, public IDragAndDrop {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraController& cameraController);
    void Start() override;

    Character& GetCharacter() const { return *_character; }
    void BlockClick(float realSeconds);

    DragAndDropAttribute GetDragAndDropAttribute() const override { return _dragAndDropAttribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override;
    bool TryBeginDrag(Vec2) override { return false; }
    bool TryDrag() override { return false; }
    void Drop() override {}

    ContentEvent<> OnClick;

private:
    void RedrawColliderSize();

    Ref<Character> _character;
    Vec2 _radiusRange;
    Ref<CircleCollider> _circleCollider;
    DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::OnlyClick;
    Ref<CameraController> _cameraController;
    bool _blockClick = false;
};

}  // namespace tumbleyard::Sandbox
