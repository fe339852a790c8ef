#pragma once

#include <cstdint>

#include "platform/base/random.h"

namespace tumbleyard {

class TypeRegistry;

// What all particle systems share: random numbers apart from the game's, so that tuning an effect changes no game.
class ParticleWorld {
public:
    explicit ParticleWorld(uint64_t seed) : _random(~seed) {}
    static void RegisterTypes(TypeRegistry& types);

    RandomSource& Rng() { return _random; }

private:
    RandomSource _random;
};

}  // namespace tumbleyard
