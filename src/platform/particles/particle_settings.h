#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/math.h"
#include "platform/scene/layers.h"

namespace tumbleyard {

class Fields;
class Sprite;

// What particles bounce off.
struct ParticleCollision {
    void Describe(Fields& fields);

    LayerMask layers;
    // The shares of the speed into the surface that comes back, and of the speed along it that is lost.
    float bounce = 0.3f;
    float friction = 0.3f;
    bool dies = false;
};

// What content says about a ParticleSystem; see there for an example. A Vec2 that is called a range holds the least
// and the most, and each particle draws a value between them.
struct ParticleSettings {
    enum class Shape { Point, Circle, Ring, Box };
    enum class Space { World, Local };
    enum class WhenDone { Nothing, Deactivate, Destroy };

    // A number of particles at once, some seconds after the start.
    struct Burst {
        void Describe(Fields& fields);

        float at = 0;
        int count = 0;
    };

    void Describe(Fields& fields);
    // Seconds from the start of a round after which nothing more comes.
    float LastEmission() const;
    // How many particles can be alive at once.
    size_t Capacity() const;

    bool playOnEnable = true;
    WhenDone whenDone = WhenDone::Nothing;
    bool realTime = false;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    float rate = 0;
    int burst = 0;
    std::vector<Burst> bursts;
    std::optional<int> maxParticles;

    Shape shape = Shape::Point;
    Vec2 shapeSize{1, 1};
    float direction = 90;
    float spread = 360;
    bool outward = false;
    Space space = Space::World;

    // Ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec2 size{0.2f, 0.2f};
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};

    float gravity = 0;
    float drag = 0;
    std::optional<ParticleCollision> collision;

    const Sprite* sprite = nullptr;
    std::vector<const Sprite*> sprites;
    Color color;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    Curve alphaOverLife = Curve::Constant(1);
    Curve sizeOverLife = Curve::Constant(1);
    bool alignToVelocity = false;
};

}  // namespace tumbleyard
