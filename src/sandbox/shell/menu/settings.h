#pragma once

#include <string_view>

#include "platform/inject/container.h"
#include "sandbox/shell/windows/base_window.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard {
class Dropdown;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// The numbers are stored, and the names are those of the translation tables.
enum class LanguageType { English, Russian };

// Keeps the language, the preference that stores it and the dropdown in step. Fields: dropdown (in LanguageType's
// order).
class LanguageSettings : public Component {
public:
    static constexpr std::string_view APPLICATION_LANGUAGE = "application_language";
    static constexpr LanguageType DEFAULT_LANGUAGE = LanguageType::English;

    void Describe(Fields& fields) override;

    // Applies the stored language, or without one the system's.
    void Initialize();
    // An id that names no language gives the default one.
    void SetLanguage(int languageID);
    void SetSystemLanguage();
    void OnValueSelected(int languageID) { SetLanguage(languageID); }
    void SetValueToDropdown(int languageID);

private:
    Ref<Dropdown> _dropdown;
};

// Shows the version and the choice of language. Fields: backButton, versionText, languageSettings.
class SettingWindow : public BaseWindow, public IStartUp {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { languageSettings->Initialize(); }
    void Start() override;

    void Open() override;
    void RedrawVersion();
    // What comes before the third dot.
    static std::string_view ConvertVersion(std::string_view version);
    void OnBackButtonClick() { Close(); }

private:
    Ref<BaseButton> _backButton;
    Ref<Text> _versionText;
    Ref<LanguageSettings> languageSettings;
};

// Opens the settings.
class SettingButton : public BaseButton {
public:
    void Construct(AudioSystem& audioSystem, SettingWindow& settingWindow);

    void OnClickButton() override;

private:
    Ref<SettingWindow> _settingWindow;
};

}  // namespace tumbleyard::Sandbox
