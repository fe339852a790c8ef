/*
 * Plays one clip through and then loops another on the same skeleton. Enabling starts the sequence
 * afresh and subscribes to completion; disabling unsubscribes, so that repeated showing does not
 * pile up handlers.
 */
#include "core/widgets/graphic_animation.h"

#include "platform/animation/skeleton.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {
namespace {

// Shared by both clips, so that the idle takes the first one's place.
constexpr int kTrack = 1;

}  // namespace

void GraphicAnimation::Describe(Fields& fields) {
    fields.Required("skeletonGraphic", _skeletonGraphic);
    fields.Required("state", _state);
    fields.Required("idle", _idle);
}

void GraphicAnimation::OnEnable() {
    _skeletonGraphic->SetAnimation(kTrack, *_state, false);
    _skeletonGraphic->OnComplete.Add(this, &GraphicAnimation::PlayIdle);
}

void GraphicAnimation::OnDisable() {
    // The skeleton may be gone before this component is disabled.
    if (_skeletonGraphic) _skeletonGraphic->OnComplete.Remove(this);
}

void GraphicAnimation::PlayIdle() {
    _skeletonGraphic->SetAnimation(kTrack, *_idle, true);
}

}  // namespace tumbleyard::Core
