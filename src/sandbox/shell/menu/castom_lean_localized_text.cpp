/*
 * Announces each translation update to its listeners and, with automaticUpdate on, also writes the
 * text itself, using the fallback when there is no translation.
 */
#include "sandbox/shell/menu/castom_lean_localized_text.h"

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Sandbox {

void CastomLeanLocalizedText::Describe(Fields& fields) {
    LocalizedBehaviour::Describe(fields);
    fields.Optional("automaticUpdate", AutomaticUpdate);
    fields.Optional("fallbackText", FallbackText);
}

void CastomLeanLocalizedText::UpdateTranslation(const std::string* translation) {
    // Listeners run before the write below, which therefore replaces what they set on this same
    // Text.
    TryUpdateTranslation.Raise();
    if (AutomaticUpdate) GetObject().Get<Text>().SetText(translation ? *translation : FallbackText);
}

std::string CastomLeanLocalizedText::GetUpdateTranslation(const std::optional<std::string>& translationName) const {
    return Use<Translations>().Translate(translationName.value_or(Token()), FallbackText);
}

}  // namespace tumbleyard::Sandbox
