#include "sandbox/shell/collectables/collectable_element_ui.h"

#include "platform/content/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void CollectableElementUI::Describe(Fields& fields) {
    fields.Required("visual", _visual);
}

void CollectableElementUI::Awake() {
    _visual->GetObject().SetActive(false);
}

UiRect& CollectableElementUI::RectTransform() const {
    return GetObject().Get<UiRect>();
}

void CollectableElementUI::SetSprite(const Sprite* sprite) {
    _visual->SetSprite(sprite);
}

void CollectableElementUI::Fill() {
    _filled = true;
    _visual->GetObject().SetActive(true);
}

void CollectableElementUI::PunchAnimation() {
    // A punch that began in the middle of another would come to rest at the swollen size.
    Object& visual = _visual->GetObject();
    KillTweens(&visual);
    visual.SetLocalScale({1, 1});
    TweenPunchScale(visual, kPunch, kPunchSeconds);
}

}  // namespace tumbleyard::Sandbox
