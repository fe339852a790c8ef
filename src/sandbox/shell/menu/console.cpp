/*
 * Makes the first console to start the shared Instance, destroys later ones, and puts each new
 * text above the old.
 */
#include "sandbox/shell/menu/console.h"

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Sandbox {

void Console::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void Console::Start() {
    if (Instance) {
        GetObject().Destroy();
    } else {
        Instance = this;
    }
}

void Console::Write(const std::string& text) {
    _text->SetText(text + "\r\n" + _text->GetText());
}

}  // namespace tumbleyard::Sandbox
