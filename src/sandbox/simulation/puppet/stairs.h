#pragma once

#include <vector>

#include "platform/physics/contact.h"

namespace tumbleyard::Sandbox {

class PuppetMaster2D;

// A ladder or stairs: a trigger zone in which a controlled character floats, and climbs with the vertical input.
class Stair : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Keeps the puppet on or below its object weightless for as long as it is in at least one Stair.
class StairsHasher : public Component {
public:
    void Awake() override;

    void AddStair(Stair& stair);
    void RemoveStair(const Stair& stair);
    void UpdateGravityState();

private:
    Ref<PuppetMaster2D> _puppetMaster2D;
    std::vector<Ref<const Stair>> _stairs;
};

}  // namespace tumbleyard::Sandbox
