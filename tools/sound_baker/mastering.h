#pragma once

#include <string>

#include "sound_baker/recipe.h"

namespace tumbleyard::SoundBaker {

// Runs the synthesized sound through the recipe's sox effects and brings it to the common level of effects or of
// music. Files whose names start with `scratch` come and go meanwhile.
Samples Master(Samples dry, const Recipe& recipe, const std::string& scratch);

// Writes 16-bit mono.
void WriteWave(const Samples& samples, const std::string& path);

}  // namespace tumbleyard::SoundBaker
