/*
 * Turns tokens into text in the current language and keeps enabled components up to date with it.
 * Tables are read from content and searched in their listed order. A language change raises an
 * event, on which the subscribed components look their tokens up again.
 */
#include "platform/services/translations.h"

#include <fmt/core.h>

#include "platform/content/fields.h"

namespace tumbleyard {

template <>
struct FieldCodec<TranslationTable::Phrases> {
    // The entry play: {English: Play} ends up as byToken["play"]["English"] holding "Play".
    static void Read(TranslationTable::Phrases& phrases, const Node& node, LoadContext&) {
        for (const Node::Entry& token : node.AsMap()) {
            for (const Node::Entry& language : token.value->AsMap()) {
                // An unquoted comma inside braces starts a key of its own, which would silently cut the text short.
                if (language.value->IsNull()) Node::FailAt(language, "expected a text; put one with commas in quotes");
                phrases.byToken[token.key][language.key] = language.value->AsText();
            }
        }
    }
};

void TranslationTable::Describe(Fields& fields) {
    fields.Required("phrases", _phrases);
}

const Phrase* TranslationTable::Find(std::string_view token) const {
    const auto found = _phrases.byToken.find(token);
    return found == _phrases.byToken.end() ? nullptr : &found->second;
}

void Translations::Describe(Fields& fields) {
    fields.Optional("language", _language);
    fields.Optional("tables", _tables);
}

void Translations::SetLanguage(std::string language) {
    if (language == _language) return;
    _language = std::move(language);
    // The new language must be stored before this, because the handlers call Find, which reads it.
    OnLanguageChanged.RaiseGuarded();
}

const std::string* Translations::Find(std::string_view token) const {
    for (const Ref<TranslationTable>& table : _tables) {
        const Phrase* phrase = table->Find(token);
        if (!phrase) continue;
        const auto text = phrase->find(_language);
        // The first table with the token decides: if it lacks the language, later tables are not
        // tried. An empty text counts as lacking, so Translate gives its fallback.
        return text == phrase->end() || text->second.empty() ? nullptr : &text->second;
    }
    return nullptr;
}

std::string Translations::Translate(std::string_view token, std::string_view fallback) const {
    const std::string* text = Find(token);
    return text ? *text : std::string(fallback);
}

std::string Translations::Format(std::string_view text, int number) const {
    // The text is known only at run time, so fmt checks it here and throws if it is malformed.
    // "{0} coins" with 5 gives "5 coins".
    return fmt::format(fmt::runtime(Translate(text)), number);
}

void LocalizedBehaviour::Describe(Fields& fields) {
    fields.Optional("token", _token);
}

void LocalizedBehaviour::OnEnable() {
    Use<Translations>().OnLanguageChanged.Add(this, &LocalizedBehaviour::Refresh);
    // Catches up with a language or token change made while the component was disabled.
    Refresh();
}

void LocalizedBehaviour::OnDisable() {
    Use<Translations>().OnLanguageChanged.Remove(this, &LocalizedBehaviour::Refresh);
}

void LocalizedBehaviour::SetToken(std::string token) {
    _token = std::move(token);
    if (IsActiveAndEnabled()) Refresh();
}

void LocalizedBehaviour::Refresh() {
    UpdateTranslation(Use<Translations>().Find(_token));
}

}  // namespace tumbleyard
