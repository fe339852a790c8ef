/*
 * UpdateSlider takes in a new health value and sets the bars, the number and its colour, and
 * starts the loss number when the value has dropped. Update then runs the motion frame by frame:
 * the trailing bar catches up, and the loss number sinks until its time is over.
 */
#include "modes/hailburst/views/health_bar.h"

#include <fmt/format.h>

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {

void HealthBar::Describe(Fields& fields) {
    _bars.Describe(fields);
    fields.Required("speed", _speed);
    fields.Required("averageValue", _averageValue);
    fields.Required("criticalValue", _criticalValue);
    fields.Required("damageDelay", _damageDelay);
    fields.Required("damageTextSpeed", _damageTextSpeed);
    fields.Required("healthText", _healthText);
    fields.Required("damageText", _damageText);
    fields.Required("maxHealthColor", _maxHealthColor);
    fields.Required("normalColor", _normalColor);
    fields.Required("criticalColor", _criticalColor);
    fields.Required("hurtColor", _hurtColor);
    fields.Required("damageColor", _damageColor);
}

void HealthBar::UpdateSlider(float value, int maxValue) {
    // The loss is measured before the bars take the new value: from 80 to 65 it reads 15. A gain
    // shows no number.
    if (value < _bars.Value()) ShowLoss(_bars.Value() - value);
    // This has to come before ColorFor, which compares the value with the maximum that the bars
    // hold.
    _bars.Show(value, static_cast<float>(maxValue));
    _healthText->SetText(fmt::format("{:g}", value));
    _healthText->SetColor(ColorFor(value));
}

Color HealthBar::ColorFor(float value) const {
    if (value == _bars.MaxValue()) return _maxHealthColor;
    // A value on a limit belongs to the band below it. With limits of 50 and 20, 51 is normal, 50
    // is critical and 20 is hurt.
    if (value > _averageValue) return _normalColor;
    return value > _criticalValue ? _criticalColor : _hurtColor;
}

void HealthBar::ShowLoss(float loss) {
    // Setting the colour again also undoes the zero alpha that Update left after the last loss.
    _damageText->SetColor(_damageColor);
    _damageText->SetText(fmt::format("{:g}", loss));
    _damageText->GetObject().SetLocalPosition(_startDamagePoint);
    // A new loss replaces the number and restarts its time, even while the last one is still
    // sinking.
    _currentDamageDelay = 0;
}

void HealthBar::Update() {
    const float seconds = Time().Delta();
    _bars.CatchUp(_speed * seconds);
    if (_currentDamageDelay > _damageDelay) return _damageText->SetAlpha(0);
    _currentDamageDelay += seconds;
    Object& number = _damageText->GetObject();
    number.SetLocalPosition(number.LocalPosition() - Vec2(0, _damageTextSpeed * seconds));
}

}  // namespace tumbleyard::Hailburst
