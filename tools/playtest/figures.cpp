/*
 * Collects the cost of each frame and boils it down to means, a 99th percentile and peaks. Played
 * frames and loading frames enter a Meter separately, Read turns the sums into Figures, and Json
 * prints them. Memory and processor time come from Linux itself.
 */
#include "playtest/figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

namespace tumbleyard::Playtest {
namespace {

double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // VmHWM is the peak resident memory in kB, so 2048 gives 2. If it is not found, the result
        // is 0.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

void ResetPeakMemory() {
    constexpr int kResetPeak = 5;
    // Writing 5 here makes Linux set the peak back to the present use.
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

// `"Menu": 120, "Plinkard": 300`
std::string ScenesJson(const std::map<std::string, int>& sceneFrames) {
    std::string json;
    for (const auto& [scene, frames] : sceneFrames) {
        json += fmt::format("{}\"{}\": {}", json.empty() ? "" : ", ", scene, frames);
    }
    return json;
}

}  // namespace

std::string Figures::Json() const {
    return fmt::format(R"({{"frames": {}, "errors": {}, "frame_ms": {{"mean": {:.3f}, "p99": {:.3f}, "max": {:.3f}}}, )"
                       R"("solver_ms": {:.3f}, "draw_calls": {:.2f}, "allocations": {:.3f}, "load_ms": {:.1f}, )"
                       R"("objects": {}, "peak_mb": {:.0f}, "scenes": {{{}}}}})",
                       frames, errors, frameMeanMs, frameP99Ms, frameMaxMs, solverMs, drawCalls, allocations, loadMs,
                       objects, peakMb, ScenesJson(sceneFrames));
}

void Meter::AddFrame(const FrameCost& cost, const std::string& scene) {
    _frameMs.push_back(static_cast<float>(cost.ms));
    ++_sceneFrames[scene];
    _solverMs += cost.solverMs;
    _drawCalls += cost.drawCalls;
    _allocations += static_cast<double>(cost.allocations);
    // A played frame closes the load before it. Loading frames of 30 and 20 ms make a load of 50;
    // a later one of 40 starts from zero and leaves 50 as the slowest.
    EndLoad();
}

void Meter::AddLoadingFrame(double ms) {
    _currentLoadMs += ms;
    _slowestLoadMs = std::max(_slowestLoadMs, _currentLoadMs);
}

void Meter::Reset() {
    *this = {};
    // The kernel keeps this peak for the whole process, so clearing the meter's fields does not
    // touch it.
    ResetPeakMemory();
}

Figures Meter::Read() const {
    Figures figures{.frames = static_cast<int>(_frameMs.size()),
                    .loadMs = _slowestLoadMs,
                    .peakMb = PeakMemoryMb(),
                    .sceneFrames = _sceneFrames};
    // Without frames there is nothing to divide by and no last element, but load time and memory
    // still count.
    if (_frameMs.empty()) return figures;

    std::vector<float> sorted = _frameMs;
    std::sort(sorted.begin(), sorted.end());
    figures.frameMeanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / figures.frames;
    // Rounds 99% of the count up, then makes it an index: 200 frames give 198 and index 197, 50
    // frames give the slowest.
    figures.frameP99Ms = sorted[(sorted.size() * 99 + 99) / 100 - 1];
    figures.frameMaxMs = sorted.back();
    figures.solverMs = _solverMs / figures.frames;
    figures.drawCalls = _drawCalls / figures.frames;
    figures.allocations = _allocations / figures.frames;
    return figures;
}

double ProcessorMs() {
    timespec used{};
    // This clock stands still while the thread sleeps, and leaves other threads out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

}  // namespace tumbleyard::Playtest
