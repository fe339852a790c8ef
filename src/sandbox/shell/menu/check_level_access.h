#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Image;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class DataLoader;
class LevelConfig;

// The lock of a location card, which opens when another location has been completed.
//
// Fields: blockObject (the lock), baseButton, and with redrawButton also image (ableColor, disableColor) and name
// (ableColorText, disableColorText).
class CheckLevelAccess : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(DataLoader& dataLoader) { _dataLoader = &dataLoader; }

    // With none, the lock stays as it is.
    void SetCheckConfig(const LevelConfig* config);
    void CheckAccses();
    void Unlock() { Show(true); }
    void Block() { Show(false); }

private:
    void Show(bool open);

    Ref<Text> _name;
    Ref<Object> _blockObject;
    bool _redrawButton = false;
    Ref<BaseButton> _baseButton;
    Color _ableColor;
    Color _disableColor;
    Color _disableColorText;
    Color _ableColorText;
    Ref<Image> _image;

    const LevelConfig* _checkCompleteLevel = nullptr;
    DataLoader* _dataLoader = nullptr;
};

}  // namespace tumbleyard::Sandbox
