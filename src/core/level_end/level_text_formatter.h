#pragma once

#include <cstdint>
#include <string>

namespace tumbleyard::Core {

// Turns a level's index into the header of a level-end screen.
class LevelTextFormatter {
public:
    virtual ~LevelTextFormatter() = default;

    std::string Format(int levelNumber) const { return _prefix + FormatLevelNumber(levelNumber); }
    virtual std::string FormatLevelNumber(int /*levelNumber*/) const { return {}; }

protected:
    LevelTextFormatter() = default;

private:
    static constexpr const char* _prefix = "LEVEL ";
};

// Counts levels from 1.
class PlainLevelTextFormatter : public LevelTextFormatter {
public:
    std::string FormatLevelNumber(int levelNumber) const override { return std::to_string(int64_t{levelNumber} + 1); }
};

}  // namespace tumbleyard::Core
