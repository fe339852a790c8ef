#include "sandbox/shell/menu/ui_switches.h"

#include "platform/content/fields.h"
#include "platform/services/links.h"

namespace tumbleyard::Sandbox {

void UIVisual::Describe(Fields& fields) {
    fields.Required("visual", _visual);
    fields.Operation("Show", &UIVisual::Show);
    fields.Operation("Hide", &UIVisual::Hide);
}

void UIVisual::Show() {
    for (Object* object : _visual) object->SetActive(true);
}

void UIVisual::Hide() {
    for (Object* object : _visual) object->SetActive(false);
}

void OpenURL::Describe(Fields& fields) {
    fields.Operation("ClickOnOpenURL", &OpenURL::ClickOnOpenURL);
}

void OpenURL::ClickOnOpenURL(const std::string& url) {
    Use<Links>().Open(url);
}

}  // namespace tumbleyard::Sandbox
