/*
 * Lessons come in through SetTutorialTriggers, and the view's close button leads each one out
 * again. Initialize has to run first, since opening a lesson needs the input service.
 */
#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/tutorial/tutorial_trigger.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Hailburst {

class IInputService;
class TutorialView;

// Shows each lesson of a level once, and keeps the controls away until it is closed.
class TutorialService : public Tracked, public IService, public Core::IInitializable {
public:
    void Construct(TutorialView& tutorialView, AllServices& allServices);

    void Initialize() override;
    void SetTutorialTriggers(const std::vector<TutorialTrigger*>& triggers);

    // Raised on closing the last lesson, not on opening it.
    Event<> OnAllTutorialFinished;

private:
    void Open(TutorialTrigger& trigger);
    void Close();

    Ref<TutorialView> _tutorialView;
    AllServices* _allServices = nullptr;
    IInputService* _inputService = nullptr;
    // Kept from Open for Close, because the view's close event does not say which lesson it was.
    TutorialType _activeTutorial{};
    int _tutorialTriggersCount = 0;
};

}  // namespace tumbleyard::Hailburst
