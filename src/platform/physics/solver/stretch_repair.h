#pragma once

#include <vector>

class b2Body;
class b2World;

namespace tumbleyard {

// Closes the gaps that a hard impact leaves in taut joints.
//
// Box2D stops a fast body at the wall it hits, but lets the bodies joined to it finish their step. Those are taken back
// to where the stopped body's joints want them.
class StretchRepair {
public:
    void Run(b2World& solver);

private:
    bool IsPlaced(const b2Body* body) const;
    void GatherAround(b2Body& stopped);

    std::vector<b2Body*> _placed;
};

}  // namespace tumbleyard
