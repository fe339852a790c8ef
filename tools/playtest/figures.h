#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tumbleyard::Playtest {

// What a run cost. Frames in which a scene loads count only towards `loadMs`.
struct Figures {
    int frames = 0;
    int errors = 0;
    double frameMeanMs = 0;
    double frameP99Ms = 0;
    double frameMaxMs = 0;
    // Means per frame.
    double solverMs = 0;
    double drawCalls = 0;
    double allocations = 0;
    // The slowest scene load.
    double loadMs = 0;
    int objects = 0;
    double peakMb = 0;
    // Frames played in each scene, loading frames aside.
    std::map<std::string, int> sceneFrames;

    // On one line.
    std::string Json() const;
};

// What one frame cost.
struct FrameCost {
    double ms = 0;
    double solverMs = 0;
    int drawCalls = 0;
    uint64_t allocations = 0;
};

// Adds up the costs of frames.
class Meter {
public:
    void AddFrame(const FrameCost& cost, const std::string& scene);
    // Loading frames that follow one another make up one load.
    void AddLoadingFrame(double ms);
    void EndLoad() { _currentLoadMs = 0; }
    void Reset();

    // All but `errors` and `objects`, which are not the meter's to know.
    Figures Read() const;

private:
    std::vector<float> _frameMs;
    double _solverMs = 0;
    double _drawCalls = 0;
    double _allocations = 0;
    double _currentLoadMs = 0;
    double _slowestLoadMs = 0;
    std::map<std::string, int> _sceneFrames;
};

// The processor time this thread has used.
double ProcessorMs();

}  // namespace tumbleyard::Playtest
