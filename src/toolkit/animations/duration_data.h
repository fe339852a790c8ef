#pragma once

#include "platform/base/math.h"
#include "platform/content/data_asset.h"

namespace tumbleyard::Nox {

// A range of durations that several animations share.
//
// Fields: value ([shortest, longest] in seconds).
class DurationData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    Vec2 Value() const { return value; }

private:
    Vec2 value;
};

}  // namespace tumbleyard::Nox
