/*
 * Bakes one sound: reads the instruments and the recipe, synthesizes and masters the result, and
 * writes a wave file. Failures give exit code 1, wrong usage 2.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sound_baker/mastering.h"
#include "sound_baker/recipe_reader.h"
#include "sound_baker/synthesizer.h"

using namespace tumbleyard::SoundBaker;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: sound-baker INSTRUMENTS RECIPE OUTPUT.wav\n");
        return 2;
    }
    const std::string output = argv[3];
    try {
        RecipeReader reader;
        // Instruments go first, since a recipe can only play those already read.
        for (const char* path : {argv[1], argv[2]}) reader.Read(ReadFile(path), path);
        const Recipe recipe = reader.Finish();
        // Master puts its scratch files beside the output, so the folder must exist before it
        // runs.
        std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
        WriteWave(Master(Synthesize(recipe), recipe, output), output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{} was not made\n", error.what(), output);
        return 1;
    }
}
