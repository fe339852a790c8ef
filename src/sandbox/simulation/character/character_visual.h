#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Shows and hides the sprites of a character. Fields: visuals.
class CharacterVisual : public Component {
public:
    void Describe(Fields& fields) override;

    // Takes every sprite on and below the target as the ones to switch.
    void ResetVisuals(const Object& target);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    std::vector<Ref<SpriteRenderer>> _visuals;
};

}  // namespace tumbleyard::Sandbox
