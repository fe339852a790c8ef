#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}

namespace tumbleyard::Hailburst {

// Measures the frame rate over the last `frameRange` frames.
class FpsCounter : public Component {
public:
    void Describe(Fields& fields) override;

    int AverageFPS() const { return _average; }
    int HighestPFS() const { return _highest; }
    int LowersFPS() const { return _lowest; }

private:
    void Update() override;

    int _frameRange = 60;
    std::vector<int> _fpsBuffer;
    int _fpsBufferIndex = 0;
    int _average = 0;
    int _highest = 0;
    int _lowest = 0;
};

// The colour of the frame rates from `minFPS` up.
struct FPSColor {
    void Describe(Fields& fields);

    Color color;
    int MinFPS = 0;
};

// Shows the figures of the FpsCounter on its object, each in the first of `fpsColors` that it reaches.
class FpsDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { _fpsCounter = GetObject().Get<FpsCounter>(); }

    void Display(Text& label, int fps) const;

private:
    void Update() override;

    Ref<Text> _averageLabel;
    Ref<Text> _highestLabel;
    Ref<Text> _lowestLabel;
    std::vector<FPSColor> _fpsColors;
    Ref<FpsCounter> _fpsCounter;
    // Made once, so that showing a figure makes no text.
    std::array<std::string, 100> _stringsFrom00To99 = [] {
        std::array<std::string, 100> strings;
        for (size_t n = 0; n < strings.size(); ++n)
            strings[n] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        return strings;
    }();
};

}  // namespace tumbleyard::Hailburst
