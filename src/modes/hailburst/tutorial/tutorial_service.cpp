/*
 * A level's triggers are armed together, and each opens its lesson through Open when the hero
 * enters it. Close hides that lesson, gives the controls back and counts down.
 */
#include "modes/hailburst/tutorial/tutorial_service.h"

#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/tutorial/tutorial_view.h"

namespace tumbleyard::Hailburst {

void TutorialService::Construct(TutorialView& tutorialView, AllServices& allServices) {
    _tutorialView = tutorialView;
    _allServices = &allServices;
}

void TutorialService::Initialize() {
    _inputService = _allServices->GetService<IInputService>();
    _tutorialView->OnCloseButton.Add(this, &TutorialService::Close);
}

void TutorialService::SetTutorialTriggers(const std::vector<TutorialTrigger*>& triggers) {
    for (TutorialTrigger* trigger : triggers) {
        trigger->Activate();
        trigger->OnTrigger.Add(this, &TutorialService::Open);
    }
    // This replaces the count of the level before, so lessons left unopened there no longer hold
    // back OnAllTutorialFinished.
    _tutorialTriggersCount = static_cast<int>(triggers.size());
}

void TutorialService::Open(TutorialTrigger& trigger) {
    // Removing the handler as well as deactivating the trigger keeps the lesson from opening a
    // second time.
    trigger.OnTrigger.Remove(this);
    trigger.Deactivate();
    _activeTutorial = trigger.GetTutorialType();
    _tutorialView->Show(_activeTutorial);
    _inputService->Deactivate();
}

void TutorialService::Close() {
    _tutorialView->Hide(_activeTutorial);
    _inputService->Activate();
    // With three triggers the event comes on the third closing, in whatever order they were
    // entered.
    if (--_tutorialTriggersCount == 0) OnAllTutorialFinished.Raise();
}

}  // namespace tumbleyard::Hailburst
