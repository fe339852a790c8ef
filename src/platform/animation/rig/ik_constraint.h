#pragma once

#include <optional>
#include <string>

#include "platform/animation/rig/rig_step.h"

namespace tumbleyard {

// The base of components that turn bones towards a target, over whatever the clips did. Mirroring needs no care.
//
// Fields: name (the object's), target (the object itself), weight (0 leaves the bones alone, 1 by default).
// Clips can drive the weight as the property `weight`.
class IkConstraint : public RigStep {
public:
    void Describe(Fields& fields) override;

    const std::string& Name() const { return _name.empty() ? GetObject().Name() : _name; }
    Object& Target() const { return _target ? *_target : GetObject(); }
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = Clamp01(weight); }

protected:
    // A turn of one bone that can be taken back, so that it does not add up on a bone that no clip sets afresh.
    class Turn {
    public:
        void Make(Object& bone, float degrees);
        // Leaves the bone alone when something else has set it since.
        void Undo(Object* bone);

    private:
        float _before = 0;
        std::optional<float> _after;
    };

    // From the world to the frame in which the bone's local rotation counts.
    static Affine IntoFrameOf(const Object& bone);

private:
    std::string _name;
    Ref<Object> _target;
    float _weight = 1;
};

}  // namespace tumbleyard
