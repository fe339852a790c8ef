/*
 * Turns the polled pointer into a slide with a start and an end. Each Update checks for start,
 * hold and end in that order, and the virtual queries let a subclass supply another source.
 */
#include "sandbox/simulation/player/slide_input.h"

#include "platform/content/fields.h"
#include "platform/input/input.h"

namespace tumbleyard::Sandbox {

void SlideInput::Describe(Fields& fields) {
    fields.Optional("onInputStart", OnInputStart);
    fields.Optional("onInputUpdate", OnInputUpdate);
    fields.Optional("onInputEnd", OnInputEnd);
}

void SlideInput::Update() {
    if (InputStarted()) {
        InputStartedBoolEvent = true;
        _start = GetInputPosition();
        OnInputStart.Raise();
    }
    if (InputInProcesss()) {
        _end = GetInputPosition();
        OnInputUpdate.Raise();
    }
    if (InputEnded()) {
        // Stored before the event, so its handlers read the final Direction: down at (100, 200)
        // and up at (160, 180) gives (60, -20).
        _end = GetInputPosition();
        OnInputEnd.Raise();
        InputEndedBoolEvent = true;
    }
}

bool SlideInput::InputStarted() const {
    return Use<Input>().PointerDown();
}

bool SlideInput::InputInProcesss() const {
    return Use<Input>().PointerHeld();
}

bool SlideInput::InputEnded() const {
    return Use<Input>().PointerUp();
}

Vec2 SlideInput::GetInputPosition() const {
    return Use<Input>().PointerPosition();
}

}  // namespace tumbleyard::Sandbox
