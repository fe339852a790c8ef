#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// Shows and hides several objects together. Fields: visual (the objects). Operations: Show, Hide.
class UIVisual : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();

private:
    std::vector<Ref<Object>> _visual;
};

// Hides its object as soon as it wakes.
class DisableOnAwake : public Component {
public:
    void Awake() override { GetObject().SetActive(false); }
};

// Lets a control open a link. Operations: ClickOnOpenURL.
class OpenURL : public Component {
public:
    void Describe(Fields& fields) override;

    void ClickOnOpenURL(const std::string& url);
};

// Marks the button that leads back to the menu.
class MenuButton : public Component {};

// Marks the buttons at the left of the screen during play.
class GameplayLeftMenu : public Component {};

}  // namespace tumbleyard::Sandbox
