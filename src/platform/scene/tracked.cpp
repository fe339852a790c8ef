#include "platform/scene/tracked.h"

#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
namespace {

detail::LifeCell* freeCells = nullptr;

// Cells are reused but never freed: a handle may look at its cell at any time, also while the program ends.
detail::LifeCell* TakeCell() {
    if (freeCells) return std::exchange(freeCells, freeCells->nextFree);
    static auto* cells = new std::deque<detail::LifeCell>;
    return &cells->emplace_back();
}

}  // namespace

Lifetime Tracked::Life() const {
    if (_expired) return {};
    if (!_cell) _cell = TakeCell();
    return Lifetime(*_cell);
}

void Tracked::Expire() {
    ReleaseCell();
    _expired = true;
}

void Tracked::ReleaseCell() {
    if (!_cell) return;
    ++_cell->generation;
    _cell->nextFree = freeCells;
    freeCells = std::exchange(_cell, nullptr);
}

void LogException(const Tracked* culprit, const std::exception& error) {
    const std::string where = culprit ? culprit->Whereabouts() : "";
    Log::Error(where.empty() ? error.what() : where + ": " + error.what());
}

void ThrowMissingReference(std::string_view typeName) {
    throw std::logic_error("Followed a reference to a missing " + std::string(ShortName(typeName)));
}

}  // namespace tumbleyard
