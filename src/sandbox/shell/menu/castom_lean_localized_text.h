#pragma once

#include <optional>
#include <string>

#include "platform/services/translations.h"

namespace tumbleyard::Sandbox {

// Tells others when the language changes, and can keep the Text on its object translated.
//
// Fields: token, automaticUpdate (true), fallbackText.
class CastomLeanLocalizedText : public LocalizedBehaviour {
public:
    void Describe(Fields& fields) override;

    void UpdateTranslation(const std::string* translation) override;
    // Without a name, that of its own token.
    std::string GetUpdateTranslation(const std::optional<std::string>& translationName = {}) const;

    bool AutomaticUpdate = true;
    std::string FallbackText;
    Event<> TryUpdateTranslation;
};

}  // namespace tumbleyard::Sandbox
