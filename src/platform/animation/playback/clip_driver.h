#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/playback/animation_layer.h"
#include "platform/animation/playback/pose.h"
#include "platform/scene/component.h"

namespace tumbleyard {

struct ClipBlend;

// The base of the components that play clips on their object and what lies below it, between Update and LateUpdate.
// Only properties of the clips that are playing are written. Disabled, it leaves everything as it stands.
//
// Fields: speed (1), realTime (false; true keeps it going while the game is paused).
class ClipDriver : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // What the clips' `travel` came to in this frame.
    Vec2 Travel() const { return IsActiveAndEnabled() ? _travel : Vec2{0, 0}; }

protected:
    // Higher layers cover lower ones. The reference lasts until a higher layer is asked for.
    AnimationLayer& LayerAt(int layer);
    // Null while nothing plays there.
    Playback* CurrentOn(int layer) const;
    // The same playback for the same clip; for null, one that drives nothing.
    Playback& PlaybackOf(int layer, const AnimationClip* clip);
    Playback& AddPlayback(int layer, const AnimationClip* clip);
    Playback& AddBlend(int layer, const ClipBlend& blend);
    // For a Describe: the clip in this field must fit the object.
    void CheckClip(Fields& fields, std::string_view key, const Ref<AnimationClip>& clip);

private:
    friend class AnimationSystem;

    virtual void BeforeAnimating() {}
    virtual void OnCompleted(int /*layer*/) {}
    virtual bool RestoresPose() const { return true; }

    void Animate();
    void Fire(const ClipEvent& event);

    float _speed = 1;
    bool _realTime = false;
    Pose _pose;
    std::vector<AnimationLayer> _layers;
    std::vector<const ClipEvent*> _dueEvents;
    Vec2 _travel{0, 0};
};

}  // namespace tumbleyard
