#pragma once

#include "platform/base/math.h"
#include "platform/content/data_asset.h"

namespace tumbleyard::Sandbox {

// How the camera behaves on foot, or with one vehicle. Content writes each field with a small first letter.
class CameraConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // The view grows from the first size to the second with the speed of the followed body.
    bool AutoZoom = false;
    float DampingX = 1;
    Vec2 VelocityToZoom{0, 20};
    Vec2 OrthographicSize{6, 9};
    float ZoomSpeed = 1;
};

}  // namespace tumbleyard::Sandbox
