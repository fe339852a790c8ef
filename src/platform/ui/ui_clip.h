#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {

// Cuts what is drawn and touched below its object to the object's rectangle (to its upright bounds, when turned).
class UiClip : public Component {
public:
    // Whether a touch on the rectangle counts even where nothing is drawn.
    virtual bool CatchesTouches() const { return false; }
};

}  // namespace tumbleyard
