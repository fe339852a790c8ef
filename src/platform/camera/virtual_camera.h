#pragma once

#include "platform/camera/framing.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// A proposal for where the main camera stands and how much it shows. Of those that are enabled, the one with the
// highest priority drives the main camera (among equals, the one enabled last). Its place is its object's position:
// without a target it stays wherever code puts that object. Give it an object of its own, beside the Camera's.
//
//     VirtualCamera:
//       priority: 10
//       size: 5                  # half the height of the view, in units
//       follow: ../Hero
//       lookAt: ../Boss          # the view is flat, so looking at something else frames the point between the two
//       blend: 0.5               # real seconds that the main camera takes to come over from another virtual camera
//       framing: {screen: [0.5, 0.4], damping: [1, 0.5], deadZone: [0.1, 0.2]}    # see Framing
//     CameraConfiner: {shape: ../Bounds}
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float Size() const { return _size; }
    // Throws unless it is above 0.
    void SetSize(float size);
    Object* Follow() const { return _follow; }
    void SetFollow(Object* target);
    Object* LookAt() const { return _lookAt; }
    void SetLookAt(Object* target);
    Framing& GetFraming() { return _framing; }
    float BlendSeconds() const { return _blend; }

    // Frames the target without damping in this frame, as it does in its first.
    void Snap() { _snap = true; }

private:
    friend class CameraDirector;

    void Track(float aspect);

    int _priority = 10;
    float _size = 5;
    float _blend = 0.5f;
    Ref<Object> _follow;
    Ref<Object> _lookAt;
    Framing _framing;
    bool _snap = true;
};

}  // namespace tumbleyard
