#pragma once

#include "platform/base/math.h"

namespace tumbleyard {
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class DragAndDropAttribute { None, OnlyClick };

// Something that a finger can drag or tap.
class IDragAndDrop {
public:
    virtual ~IDragAndDrop() = default;

    virtual DragAndDropAttribute GetDragAndDropAttribute() const = 0;
    virtual Object& Transform() const = 0;
    virtual void Click() = 0;
    // Once, with the world point where the touch met the object. False cancels the drag.
    virtual bool TryBeginDrag(Vec2 clickPoint) = 0;
    // While the touch is held. False ends the drag without a Drop.
    virtual bool TryDrag() = 0;
    virtual void Drop() = 0;
};

}  // namespace tumbleyard::Sandbox
