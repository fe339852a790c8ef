/*
 * Puts the translation of a token into the Text on the same object, or the fallback where there is
 * none.
 */
#include "platform/ui/translated_text.h"

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard {

void TranslatedText::Describe(Fields& fields) {
    LocalizedBehaviour::Describe(fields);
    fields.Optional("fallback", _fallback);
    fields.CheckLoaded(
        "token", [this] { return GetObject().Find<Text>() != nullptr; }, "needs a Text on the same object");
}

void TranslatedText::Awake() {
    if (Token().empty()) Show(GetObject().Get<Text>().GetText());
}

void TranslatedText::Show(const std::string& text) {
    _fallback = text;
    SetToken(text);
}

void TranslatedText::UpdateTranslation(const std::string* translation) {
    Text& text = GetObject().Get<Text>();
    // Saved before the first translation overwrites it, as the authored words are held nowhere
    // else when no fallback was given.
    if (!_fallback) _fallback = text.GetText();
    text.SetText(translation ? *translation : *_fallback);
}

}  // namespace tumbleyard
