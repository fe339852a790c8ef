#pragma once

#include <optional>

#include "platform/services/translations.h"

namespace tumbleyard {

// Keeps the Text on its object in the current language. The text it was authored with is the fallback.
//
// Fields: token.
class TranslatedText : public LocalizedBehaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateTranslation(const std::string* translation) override;

private:
    std::optional<std::string> _fallback;
};

}  // namespace tumbleyard
