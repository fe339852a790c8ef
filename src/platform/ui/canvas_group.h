#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {

// Fades, disables or lets touches through everything on and below its object.
//
// Fields: alpha (1), interactable (true; off, controls ignore the player but keep their look), blocksRaycasts (true).
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const Object& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace tumbleyard
