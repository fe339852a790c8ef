#pragma once

#include "sound_baker/recipe.h"

namespace tumbleyard::SoundBaker {

size_t SampleCount(double seconds);

// Sounds every note of a recipe, before effects and at no particular level. In a loop, what rings on past the end is
// heard at the start.
Samples Synthesize(const Recipe& recipe);

}  // namespace tumbleyard::SoundBaker
