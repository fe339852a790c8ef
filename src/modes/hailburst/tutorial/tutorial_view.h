#pragma once

#include <vector>

#include "modes/hailburst/tutorial/tutorial_trigger.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
}

namespace tumbleyard::Hailburst {

// The panel of one lesson.
class TutorialData {
public:
    void Describe(Fields& fields);

    Object& Tutorial() const { return *_tutorial; }
    TutorialType GetTutorialType() const { return _tutorialType; }

private:
    Ref<Object> _tutorial;
    TutorialType _tutorialType{};
};

// The window that shows one lesson at a time.
class TutorialView : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    // Both throw for a lesson that has no panel.
    void Show(TutorialType type) { SetShown(type, true); }
    void Hide(TutorialType type) { SetShown(type, false); }

    Event<> OnCloseButton;

private:
    void SetShown(TutorialType type, bool isShown);

    std::vector<TutorialData> _tutorials;
    Ref<Button> _close;
};

}  // namespace tumbleyard::Hailburst
