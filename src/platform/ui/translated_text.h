#pragma once

#include <optional>

#include "platform/services/translations.h"

namespace tumbleyard {

// Keeps the Text on its object in the current language.
//
// Fields: token, fallback (shown where there is no translation). Each is the text as authored when left out.
class TranslatedText : public LocalizedBehaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    // Changes to a text that is its own token.
    void Show(const std::string& text);
    void UpdateTranslation(const std::string* translation) override;

private:
    std::optional<std::string> _fallback;
};

}  // namespace tumbleyard
