#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {

class ClipDriver;

// While enabled, carries its object along by the `travel` of the clips that are playing.
//
//     RootMotion: {driver: ".:Animator"}
class RootMotion : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<ClipDriver> _driver;
};

}  // namespace tumbleyard
