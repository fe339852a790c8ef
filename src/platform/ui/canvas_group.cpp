/*
 * Loads a group's settings and answers whether the groups around an object let it be used.
 */
#include "platform/ui/canvas_group.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
    fields.Check("alpha", _alpha >= 0 && _alpha <= 1, "must be from 0 to 1");
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const CanvasGroup* group = above->Find<CanvasGroup>();
        // One enabled group that is not interactable is enough; a group further in cannot allow it
        // again.
        if (group && group->IsEnabled() && !group->_interactable) return false;
    }
    return true;
}

}  // namespace tumbleyard
