#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/content/data_asset.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

// How far one bone may turn against its parent. Fields: type, value (lower and upper degrees), useLimit, fixedJoint.
struct JointLimit {
    void Describe(Fields& fields);

    CharacterBoneType Type = CharacterBoneType::Head;
    // Switches the bone to its rigid joint, if it has one.
    bool FixedJoint = false;
    bool UseLimit = true;
    Vec2 Value;
};

// A set of limits for a character's bones. Fields: limits.
class JointLimits : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<JointLimit> Limits;
};

}  // namespace tumbleyard::Sandbox
