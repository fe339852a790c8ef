#pragma once

#include "core/composition/lifecycle.h"
#include "platform/ui/toggle.h"

namespace tumbleyard {
class Image;
class Sprite;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// A plate with two looks, each a sprite and a label.
class SwitchablePanel : public Component, public IActivable {
public:
    void Describe(Fields& fields) override;
    void Activate() override { ShowLook(true); }
    void Deactivate() override { ShowLook(false); }

private:
    void ShowLook(bool isActive);

    Ref<Image> _image;
    const Sprite* _imagePresetActivate = nullptr;
    const Sprite* _imagePresetDeactivate = nullptr;
    Ref<Text> _textPresetActivate;
    Ref<Text> _textPresetDeactivate;
};

// A toggle shown as a two-look panel with an image for each state. Without all three it shows nothing.
class CustomToggle : public Toggle, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Initialize() override;

    void SetState(bool isActive);

    Core::SwitchablePanel* SwitchablePanel() const { return _switchablePanel; }
    Image* OnImage() const { return _onImage; }
    Image* OffImage() const { return _offImage; }
    void SetSwitchablePanel(Ref<Core::SwitchablePanel> panel) { _switchablePanel = panel; }
    void SetOnButtonImage(Ref<Image> image) { _onImage = image; }
    void SetOffButtonImage(Ref<Image> image) { _offImage = image; }

private:
    Ref<Core::SwitchablePanel> _switchablePanel;
    Ref<Image> _onImage;
    Ref<Image> _offImage;
};

}  // namespace tumbleyard::Core
