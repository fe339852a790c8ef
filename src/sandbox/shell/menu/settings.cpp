#include "sandbox/shell/menu/settings.h"

#include "platform/content/fields.h"
#include "platform/services/application.h"
#include "platform/services/preferences.h"
#include "platform/services/translations.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace tumbleyard::Sandbox {

void LanguageSettings::Describe(Fields& fields) {
    fields.Required("dropdown", _dropdown);
}

void LanguageSettings::Initialize() {
    _dropdown->OnValueChanged.Add(this, &LanguageSettings::OnValueSelected);
    if (Use<Preferences>().HasKey(APPLICATION_LANGUAGE)) {
        SetLanguage(Use<Preferences>().GetInt(APPLICATION_LANGUAGE));
    } else {
        SetSystemLanguage();
    }
}

void LanguageSettings::SetLanguage(int languageID) {
    auto language = static_cast<LanguageType>(languageID);
    if (NameOf(language).empty()) language = DEFAULT_LANGUAGE;
    Use<Translations>().SetLanguage(std::string(NameOf(language)));
    SetValueToDropdown(static_cast<int>(language));
    Use<Preferences>().SetInt(APPLICATION_LANGUAGE, static_cast<int>(language));
    Use<Preferences>().Save();
}

void LanguageSettings::SetSystemLanguage() {
    SetLanguage(
        static_cast<int>(Use<Application>().SystemLanguage() == "ru" ? LanguageType::Russian : DEFAULT_LANGUAGE));
}

void LanguageSettings::SetValueToDropdown(int languageID) {
    _dropdown->SetValueWithoutNotify(languageID);
}

void SettingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backButton", _backButton);
    fields.Required("versionText", _versionText);
    fields.Required("languageSettings", languageSettings);
}

void SettingWindow::Start() {
    _backButton->OnClick.Add(this, &SettingWindow::OnBackButtonClick);
    Use<Translations>().OnLanguageChanged.Add(this, &SettingWindow::RedrawVersion);
}

void SettingWindow::Open() {
    BaseWindow::Open();
    RedrawVersion();
}

void SettingWindow::RedrawVersion() {
    _versionText->SetText(Use<Translations>().Translate("version") + " " +
                          std::string(ConvertVersion(Use<Application>().Version())));
}

std::string_view SettingWindow::ConvertVersion(std::string_view version) {
    int dots = 0;
    for (size_t i = 0; i < version.size(); ++i)
        if (version[i] == '.' && ++dots == 3) return version.substr(0, i);
    return version;
}

void SettingButton::Construct(AudioSystem& audioSystem, SettingWindow& settingWindow) {
    BaseButton::Construct(audioSystem);
    _settingWindow = settingWindow;
}

void SettingButton::OnClickButton() {
    BaseButton::OnClickButton();
    _settingWindow->Open();
}

}  // namespace tumbleyard::Sandbox
