#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data_asset.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// One token's text, by the name of the language.
using Phrase = std::map<std::string, std::string, std::less<>>;

// A file of translations:
//
//     asset: TranslationTable
//     phrases:
//       play: {English: Play, Russian: Играть}
class TranslationTable : public DataAsset {
public:
    struct Phrases {
        std::map<std::string, Phrase, std::less<>> byToken;
    };

    void Describe(Fields& fields) override;
    const Phrase* Find(std::string_view token) const;

private:
    Phrases _phrases;
};

// The current language, and what tokens read as in it.
//
// Settings in project.yaml: language (the one to start in, English), tables (ids of TranslationTable files; the first
// that has a token counts).
class Translations {
public:
    void Describe(Fields& fields);

    const std::string& Language() const { return _language; }
    void SetLanguage(std::string language);

    // Null when the token is unknown, or has no text in the current language.
    const std::string* Find(std::string_view token) const;
    std::string Translate(std::string_view token, std::string_view fallback) const;
    // These two are for a text that is its own token. Format puts the number in for "{0}".
    std::string Translate(std::string_view text) const { return Translate(text, text); }
    std::string Format(std::string_view text, int number) const;

    Event<> OnLanguageChanged;

private:
    std::string _language = "English";
    std::vector<Ref<TranslationTable>> _tables;
};

// The base of a component that shows a token's text: it is told the text when it is enabled, and again whenever the
// language or the token changes while it is.
//
// Fields: token.
class LocalizedBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& Token() const { return _token; }
    void SetToken(std::string token);

    // `translation` is as Translations::Find gives it.
    virtual void UpdateTranslation(const std::string* translation) = 0;

private:
    void Refresh();

    std::string _token;
};

}  // namespace tumbleyard
