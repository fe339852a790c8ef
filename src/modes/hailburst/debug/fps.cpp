/*
 * Keeps recent frame rates in a ring buffer and shows their average, highest and lowest as
 * coloured two-digit labels. FpsCounter computes the figures and FpsDisplay reads them from the
 * counter on its own object.
 */
#include "modes/hailburst/debug/fps.h"

#include <algorithm>
#include <numeric>

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {

void FpsCounter::Describe(Fields& fields) {
    fields.Optional("frameRange", _frameRange);
}

void FpsCounter::Update() {
    // A range below 1 would leave the buffer empty and make the modulo and the average divide by
    // zero.
    _frameRange = std::max(_frameRange, 1);
    if (std::ssize(_fpsBuffer) != _frameRange) {
        // The zeros count until they are overwritten: after 15 frames at 60 in a range of 60, the
        // average is 15 and the lowest 0.
        _fpsBuffer.assign(_frameRange, 0);
        _fpsBufferIndex = 0;
    }
    const float seconds = Time().RealDelta();
    // A frame without elapsed time has no rate, so the previous figures stay.
    if (seconds <= 0) return;
    _fpsBuffer[_fpsBufferIndex] = static_cast<int>(1 / seconds);
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _frameRange;

    const auto [lowest, highest] = std::minmax_element(_fpsBuffer.begin(), _fpsBuffer.end());
    _lowest = *lowest;
    _highest = *highest;
    _average = std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), 0) / _frameRange;
}

void FPSColor::Describe(Fields& fields) {
    fields.Required("color", color);
    fields.Required("minFPS", MinFPS);
}

void FpsDisplay::Describe(Fields& fields) {
    fields.Required("averageLabel", _averageLabel);
    fields.Required("highestLabel", _highestLabel);
    fields.Required("lowestLabel", _lowestLabel);
    fields.Required("fpsColors", _fpsColors);
}

void FpsDisplay::Update() {
    Display(*_averageLabel, _fpsCounter->AverageFPS());
    Display(*_highestLabel, _fpsCounter->HighestPFS());
    Display(*_lowestLabel, _fpsCounter->LowersFPS());
}

void FpsDisplay::Display(Text& label, int fps) const {
    // The text stops at 99, but the colour below uses the unclamped rate.
    label.SetText(_stringsFrom00To99[std::clamp(fps, 0, 99)]);
    // The first match wins, so entries belong in descending order: with 60, 30 and 0, a rate of 45
    // takes the 30 entry. Without a match the label keeps its colour.
    const auto reached = std::find_if(_fpsColors.begin(), _fpsColors.end(),
                                      [fps](const FPSColor& entry) { return entry.MinFPS <= fps; });
    if (reached != _fpsColors.end()) label.SetColor(reached->color);
}

}  // namespace tumbleyard::Hailburst
