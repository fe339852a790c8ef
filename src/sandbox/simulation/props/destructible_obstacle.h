#pragma once

#include <span>

#include "platform/content/content_event.h"
#include "platform/physics/contact.h"
#include "sandbox/simulation/contracts/i_damagable.h"

namespace tumbleyard {
class DestructibleSprite;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class Pool;

// Fades a piece of an obstacle away, a while after it is told to.
//
// Fields: fadeOutDelay (the shortest and the longest), fadeOutDuration.
class ObstacleDestructiblePart : public Component {
public:
    void Describe(Fields& fields) override;
    // Starts the wait afresh.
    void Init();

private:
    void FadeOut();

    Vec2 _fadeOutdelay{2, 2.5f};
    float _fadeOutDuration = 1;
    TaskHandle _timer;
};

// Something in the way that cracks into pieces. On its object it needs a Rigidbody, a DestructibleSprite with a
// fracturer and a traced mass, and an ObstacleDestructiblePart.
//
// Fields: brokeVelocity, brokeOnDamage, onlyOneFracture (all pieces fade and none breaks again), massToFadeOut and
// timeForFadeOut (a piece that light fades, tested so many real seconds after the split), destructableData,
// onFirstBroke.
class DestructibleObstacle : public Component, public IDamagable, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Construct(Pool& pool);
    void Awake() override;
    void Start() override;
    void OnContactEnter(const Contact& contact) override;

    const DestructableData* GetDestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, const Object& from, bool force) override;
    void Broke();
    // Counts as broken without cracking.
    void FakeBroke();
    bool IsBroken() const { return _isBroken; }

private:
    void OnSplit(std::span<DestructibleSprite* const> pieces);
    bool IsLight() const;
    void StartFading();
    // Makes a piece plain rubble, which fades.
    void Crumble();

    int _brokeVelocity = 10;
    bool _onlyOneFracture = false;
    bool _brokeOnDamage = false;
    ContentEvent<> _onFirstBroke;
    Ref<const DestructableData> _destructableData;
    float _massToFadeOut = 5;
    float _timeForFadeOut = 5;
    Ref<Pool> _pool;
    bool _isBroken = false;
};

}  // namespace tumbleyard::Sandbox
