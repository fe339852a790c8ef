#pragma once

#include <functional>
#include <string>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
class Image;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Core {

class LinkLockData;

// Says how a lock opens and offers to go there.
class LinkLockWindow : public Component, public IActivable {
public:
    void Describe(Fields& fields) override;

    void Show(const LinkLockData& data, std::function<void()> yesAction);
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }

    void OkPress() { Deactivate(); }
    void NoPress() { Deactivate(); }
    void YesPress();

private:
    void SetButons(bool hasLockScene);

    Ref<Object> _ok;
    Ref<Object> _yes;
    Ref<Object> _no;
    Ref<Image> _icon;
    Ref<Text> _description;
    std::function<void()> _yesAction;
};

// Counts a lock's time down in game time over whatever scene is running, opens the lock and offers the way back.
class LinkUnlockedWindow : public Component, public IActivable {
public:
    void Describe(Fields& fields) override;

    void Show(LinkLockData& data, std::function<void()> yesAction);
    void Activate() override;
    void Deactivate() override;
    void YesPress();

    // As "01:30".
    static std::string FormatTime(float seconds);

private:
    void Tick();
    void Complete();
    void SetClaimable(bool isClaimable);

    Ref<Image> _icon;
    Ref<Image> _fill;
    Ref<Button> _button;
    Ref<Text> _timer;
    Ref<Text> _claim;
    float _startTime = 0;
    float _time = 0;
    Ref<LinkLockData> _data;
    std::function<void()> _yesAction;
};

}  // namespace tumbleyard::Core
