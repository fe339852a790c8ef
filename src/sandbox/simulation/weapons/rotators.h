#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

// Mirrors a weapon for the side it looks to. Fields: target (its own object), defaultLookSide (Right).
class ObjectRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    // False when it looks that way already.
    bool Rotate(LookSide side);
    LookSide DefaultLookSide() const { return _defaultLookSide; }
    LookSide GetLookSide() const { return _currentLookSide; }
    // For a turn that a parent has made for it.
    void SetLookSide(LookSide side) { _currentLookSide = side; }

private:
    Ref<Object> _target;
    LookSide _defaultLookSide = LookSide::Right;
    LookSide _currentLookSide = LookSide::Right;
};

// Mirrors parts of a weapon once more when it turns, such as lettering that must not read backwards.
//
// Fields: targets, flipScale (multiplies their scale), flipRotation (half turns about each axis).
class VisualRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void Rotate() const;

private:
    Vec3 _flipRotation{0, 0, 0};
    Vec3 _flipScale{1, 1, 1};
    std::vector<Ref<Object>> _targets;
};

// Puts its object back in its place. Fields: localPosition. Operations: ResetPos.
class ResetPosition : public Component {
public:
    void Describe(Fields& fields) override;
    void ResetPos() { GetObject().SetLocalPosition3(_localPosition); }

private:
    Vec3 _localPosition{0, 0, 0};
};

}  // namespace tumbleyard::Sandbox
