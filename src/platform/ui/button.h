#pragma once

#include "platform/content/content_event.h"
#include "platform/ui/control.h"

namespace tumbleyard {

class Image;

// A control that is clicked.
//
// Fields: those of Control, onClick (see BoundCalls).
class Button : public Control {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    // The first image on or below its object; none when it has none.
    Image* GetImage() const;

    ContentEvent<> OnClick;
};

}  // namespace tumbleyard
