#pragma once

#include <string>

#include "sound_baker/recipe.h"
#include "sound_baker/score.h"

namespace tumbleyard::SoundBaker {

// Builds one recipe from the shared instruments and a recipe file. Mistakes throw, naming file and line.
class RecipeReader {
public:
    void Read(const std::string& text, const std::string& fileName);
    Recipe Finish() const;

private:
    void ReadStatement(Words words);
    void ReadInstrumentLayer(Words words);
    void ReadTrack(Words words);
    void ReadSound(Words words);
    Layer ReadLayer(Words words, Options& options) const;
    std::optional<size_t> FindInstrument(const std::string& name) const;

    Recipe _recipe;
    Score _score;
    std::string _fileName;
};

}  // namespace tumbleyard::SoundBaker
