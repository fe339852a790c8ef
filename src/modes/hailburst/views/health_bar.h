#pragma once

#include "modes/hailburst/views/trailing_bars.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Text;
}

namespace tumbleyard::Hailburst {

// The hero's health as a bar and a number, with the last loss as a second number that sinks for `damageDelay` seconds.
//
// `speed` is how many points a second the trailing bar falls. The number's colour changes below the maximum, and at
// `averageValue` and `criticalValue`.
class HealthBar : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() { _startDamagePoint = GetObject().LocalPosition(); }
    void UpdateSlider(float value, int maxValue);

private:
    void Update() override;
    Color ColorFor(float value) const;
    void ShowLoss(float loss);

    TrailingBars _bars;
    float _speed = 0;
    float _averageValue = 0;
    float _criticalValue = 0;
    float _damageDelay = 0;
    float _damageTextSpeed = 0;
    Ref<Text> _healthText;
    Ref<Text> _damageText;
    Color _maxHealthColor;
    Color _normalColor;
    Color _criticalColor;
    Color _hurtColor;
    Color _damageColor;

    float _currentDamageDelay = 0;
    Vec2 _startDamagePoint;
};

}  // namespace tumbleyard::Hailburst
