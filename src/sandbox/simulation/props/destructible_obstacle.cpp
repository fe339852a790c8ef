/*
 * Breaks an obstacle on a hard hit or on damage, and clears the debris away. Both ways lead to
 * Broke, which marks the obstacle broken and tries to fracture it; the split then comes back
 * through OnSplit with the pieces, which are DestructibleObstacles themselves. What is light
 * enough, or all of it when only one fracture is allowed, is handed to ObstacleDestructiblePart on
 * the same object, which waits, fades the sprite and destroys the object.
 */
#include "sandbox/simulation/props/destructible_obstacle.h"

#include <utility>

#include "platform/content/fields.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/health/stamp.h"
#include "toolkit/helpers/d_math.h"

namespace tumbleyard::Sandbox {

void ObstacleDestructiblePart::Describe(Fields& fields) {
    fields.Optional("fadeOutDelay", _fadeOutdelay);
    fields.Optional("fadeOutDuration", _fadeOutDuration);
}

void ObstacleDestructiblePart::Init() {
    // Fading can be asked for more than once, by FakeBroke and again by OnSplit; each request
    // before the fade restarts the wait instead of adding a second one.
    _timer.Stop();
    _timer = CallAfter(Nox::DMath::RandomFloat(Rng(), _fadeOutdelay), [this] { FadeOut(); });
}

void ObstacleDestructiblePart::FadeOut() {
    TweenFade(GetObject().Get<SpriteRenderer>(), 0, _fadeOutDuration).OnComplete(this, [this] {
        GetObject().Destroy();
    });
}

void DestructibleObstacle::Describe(Fields& fields) {
    fields.Optional("brokeVelocity", _brokeVelocity);
    fields.Optional("onlyOneFracture", _onlyOneFracture);
    fields.Optional("brokeOnDamage", _brokeOnDamage);
    fields.Optional("onFirstBroke", _onFirstBroke);
    fields.Required("destructableData", _destructableData);
    fields.Optional("massToFadeOut", _massToFadeOut);
    fields.Optional("timeForFadeOut", _timeForFadeOut);
}

void DestructibleObstacle::Construct(Pool& pool) {
    _pool = pool;
}

void DestructibleObstacle::Awake() {
    GetObject().Get<DestructibleSprite>().OnSplit.Add(this, &DestructibleObstacle::OnSplit);
}

void DestructibleObstacle::Start() {
    _pool->AddEnvironmentObjectInPool(GetObject());
}

void DestructibleObstacle::OnContactEnter(const Contact& contact) {
    const int layer = contact.OtherObject().GetLayer();
    const bool isHarmless = layer == GameLayers::PROJECTILE_LAYER || layer == GameLayers::CHARACTER_LAYER ||
                            layer == GameLayers::ENEMY_CHARACTER_LAYER;
    // The speed must exceed _brokeVelocity, not just reach it. Projectiles and characters never
    // break it by touch, and contacts stop counting once it is broken.
    if (!_isBroken && !isHarmless && Length(contact.relativeVelocity) > static_cast<float>(_brokeVelocity)) Broke();
}

void DestructibleObstacle::ApplyDamage(int, const Object&, bool) {
    // The amount plays no part: a hit of 1 breaks it as surely as one of 100. _isBroken is not
    // asked either, so damage can fracture what is already broken.
    if (_brokeOnDamage) Broke();
}

void DestructibleObstacle::Broke() {
    // Cleared before the fracture, so that the pieces are not made with it.
    std::exchange(_onFirstBroke, {}).Raise();
    FakeBroke();
    GetObject().Get<SpriteFracturer>().TryFracture();
}

void DestructibleObstacle::FakeBroke() {
    _isBroken = true;
    // IsLight reads the mass, so the recalculation has to come first.
    GetObject().Get<TracedMass>().Recalculate();
    if (IsLight()) StartFading();
}

void DestructibleObstacle::OnSplit(std::span<DestructibleSprite* const> pieces) {
    if (_onlyOneFracture) {
        StartFading();
    } else {
        // A heavy remainder stays, and its mass is judged when the time is up, not at the split.
        DelayedCall(this, _timeForFadeOut, [this] {
            if (IsLight()) StartFading();
        });
    }
    for (const DestructibleSprite* sprite : pieces) {
        auto& piece = sprite->GetObject().Get<DestructibleObstacle>();
        if (_onlyOneFracture) {
            piece.Crumble();
        } else {
            // The piece keeps its own time, since what it came off may be gone by then.
            DelayedCall(&piece, _timeForFadeOut, [&piece] {
                if (piece.IsLight()) piece.Crumble();
            });
        }
    }
}

bool DestructibleObstacle::IsLight() const {
    // A mass equal to the limit still counts as light.
    return GetObject().Get<Rigidbody>().Mass() <= _massToFadeOut;
}

void DestructibleObstacle::StartFading() {
    GetObject().Get<ObstacleDestructiblePart>().Init();
}

void DestructibleObstacle::Crumble() {
    // The fade runs on ObstacleDestructiblePart, so it goes on after this component is gone.
    StartFading();
    GetObject().Get<SpriteFracturer>().RemoveNow();
    if (auto* splitter = GetObject().Find<SpriteSplitter>()) splitter->RemoveNow();
    // Last, since the lines above still work through this component. With the fracturer gone too,
    // the piece cannot break again while it fades.
    RemoveNow();
}

}  // namespace tumbleyard::Sandbox
