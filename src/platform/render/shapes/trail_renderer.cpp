#include "platform/render/shapes/trail_renderer.h"

#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

constexpr float kExpectedFramesPerSecond = 60;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("time", _time);
    fields.Check("time", _time > 0, "must be above 0");
    fields.Optional("minStep", _minStep);
    _style.Describe(fields);
}

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    const auto expectedPoints = static_cast<std::size_t>(_time * kExpectedFramesPerSecond) + 3;
    _points.reserve(expectedPoints);
    _times.reserve(expectedPoints);
    // In this phase a body stands where it is drawn, so the trail stays attached to its picture.
    GetWorld().On(Phase::Layout).Add(this, &TrailRenderer::Follow);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    GetWorld().On(Phase::Layout).Remove(this);
    Clear();
}

void TrailRenderer::Clear() {
    _points.clear();
    _times.clear();
}

void TrailRenderer::Follow() {
    if (_points.size() < 2 || Distance(_points[0], _points[1]) >= _minStep) {
        _points.emplace(_points.begin());
        _times.emplace(_times.begin());
    }
    _points.front() = GetObject().Position();
    _times.front() = Time().Now();
    Shorten(Time().Now() - _time);
}

void TrailRenderer::Shorten(double oldest) {
    while (_times.size() > 1 && _times[_times.size() - 2] <= oldest) {
        _points.pop_back();
        _times.pop_back();
    }
    if (_times.size() < 2 || _times.back() >= oldest) return;
    // The last point slides along its segment, so that the tail does not jump from point to point.
    const std::size_t before = _times.size() - 2;
    const auto share = static_cast<float>((oldest - _times.back()) / (_times[before] - _times.back()));
    _points.back() = Lerp(_points.back(), _points[before], share);
    _times.back() = oldest;
}

Rect TrailRenderer::Bounds() const {
    return Grown(BoundsOf(_points), _style.MaxWidth() / 2);
}

void TrailRenderer::Draw(DrawList& list) {
    AddStroke(list, _points, _style);
}

}  // namespace tumbleyard
