/*
 * Runs the layers of one component through each animated frame and then lets game code react.
 * OnEnable and OnDisable add the driver to AnimationSystem and remove it. Animate advances the
 * layers and samples them into the shared pose from the lowest up, applies the pose, and only then
 * fires the events that came due and reports completed plays. Subclasses fill the layers through
 * PlaybackOf, AddPlayback and AddBlend, which bind clips to that same pose.
 */
#include "platform/animation/playback/clip_driver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/animation_system.h"
#include "platform/animation/clip_blend.h"
#include "platform/audio/audio.h"
#include "platform/content/content_event.h"
#include "platform/content/fields.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

void ClipDriver::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("realTime", _realTime);
    fields.Check("speed", _speed >= 0, "must not be negative");
}

void ClipDriver::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void ClipDriver::OnDisable() {
    Use<AnimationSystem>().Remove(*this);
}

AnimationLayer& ClipDriver::LayerAt(int layer) {
    if (layer < 0) throw std::invalid_argument("An animation layer cannot be negative");
    // Resizing may move the layers, but the playbacks they own stay where they are.
    if (layer >= std::ssize(_layers)) _layers.resize(layer + 1);
    return _layers[layer];
}

Playback* ClipDriver::CurrentOn(int layer) const {
    return layer >= 0 && layer < std::ssize(_layers) ? _layers[layer].Current() : nullptr;
}

Playback& ClipDriver::PlaybackOf(int layer, const AnimationClip* clip) {
    Playback* known = LayerAt(layer).Find(clip);
    return known ? *known : AddPlayback(layer, clip);
}

Playback& ClipDriver::AddPlayback(int layer, const AnimationClip* clip) {
    if (!clip) return LayerAt(layer).Add();
    const int binding = _pose.Bind(*clip, GetObject());
    _dueEvents.reserve(clip->Events().size());
    Playback& playback = LayerAt(layer).Add();
    playback.AddPart(*clip, binding, {0, 0});
    return playback;
}

Playback& ClipDriver::AddBlend(int layer, const ClipBlend& blend) {
    Playback& playback = LayerAt(layer).Add();
    // Keeps Find from returning this blend for a clip that happens to weigh most in it.
    playback._isBlend = true;
    playback._loop = true;
    for (const ClipBlend::Part& part : blend.parts) {
        playback.AddPart(*part.clip, _pose.Bind(*part.clip, GetObject()), part.at);
    }
    return playback;
}

void ClipDriver::CheckClip(Fields& fields, std::string_view key, const Ref<AnimationClip>& clip) {
    const auto fits = [this, &clip] {
        // The lambda returns true regardless, so a clip that does not fit must be reported by
        // CheckFits itself.
        if (clip) clip->CheckFits(GetObject());
        return true;
    };
    fields.CheckLoaded(key, fits, "must fit the object");
}

void ClipDriver::Animate() {
    BeforeAnimating();
    // BeforeAnimating can run a subclass's code, which may have switched the component off.
    if (!IsActiveAndEnabled()) return;

    // SetSpeed takes a negative speed as it is, so it is cut to 0 here.
    const float seconds = std::max(_speed, 0.f) * (_realTime ? Time().RealDelta() : Time().Delta());
    _dueEvents.clear();
    _travel = {0, 0};
    for (AnimationLayer& layer : _layers) {
        _travel += layer.Advance(seconds, _dueEvents);
        layer.Sample(_pose);
    }
    _pose.Apply(RestoresPose());

    // Game code runs from here on, and may start other clips or add layers.
    for (size_t i = 0; i < _dueEvents.size(); ++i) Guarded(this, [&] { Fire(*_dueEvents[i]); });
    // Read afresh by index, as the events may have added layers. If one started another clip,
    // Restart cleared its flag, so no completion is reported for the clip it replaced.
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        const Playback* current = CurrentOn(layer);
        if (current && current->_justCompleted) OnCompleted(layer);
    }
}

void ClipDriver::Fire(const ClipEvent& event) {
    if (GetObject().FindInParents<UiRect>()) {
        Use<Audio>().Play(event.sound, event.volume);
    } else {
        Use<Audio>().PlayAt(event.sound, GetObject().Position(), event.volume);
    }
    if (event.call.empty()) return;
    Object* target = event.target.Resolve(GetObject());
    // With no target the call is passed over; a target without the operation is an error.
    if (target && !CallOperation(*target, event.call)) {
        throw std::runtime_error("A clip calls '" + event.call + "', which " + target->Path() + " does not have");
    }
}

}  // namespace tumbleyard
