#pragma once

#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// Follows the pointer from where it went down, in screen pixels. Fields: onInputStart, onInputUpdate, onInputEnd.
class SlideInput : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    // It stays as it was once the slide has ended.
    Vec2 Direction() const { return _end - _start; }
    Vec2 NormalizedDirection() const { return Normalized(Direction()); }
    bool AnyInput() const { return InputStarted() || InputEnded() || InputInProcesss(); }

    // Set when a slide starts or ends; whoever acts on one clears it.
    bool InputStartedBoolEvent = false;
    bool InputEndedBoolEvent = false;

    ContentEvent<> OnInputStart;
    ContentEvent<> OnInputUpdate;
    ContentEvent<> OnInputEnd;

protected:
    virtual bool InputStarted() const;
    virtual bool InputInProcesss() const;
    virtual bool InputEnded() const;
    virtual Vec2 GetInputPosition() const;

private:
    Vec2 _start;
    Vec2 _end;
};

// The slide on a touch screen, where the first finger is the pointer.
class TouchSlideInput : public SlideInput {};

}  // namespace tumbleyard::Sandbox
