#pragma once

#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class ClipPlayer;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class FallLevelFinish;
class FallScoreCounter;

// Tells the outcome a little after the finish, and starts the next fall.
//
// Fields: the private members down to onLose. Operations: RestartLevel.
class FallEndLevelMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void OnLevelEnd(bool succsesful);
    void RestartLevel();

private:
    void Show(bool won);

    Ref<Object> _gameUI;
    Ref<Object> _endMenuUI;
    Ref<Text> _endTitle;
    Ref<Text> _endScoreTitle;
    Ref<Text> _buttonTitle;
    Ref<ClipPlayer> _endTitleAnim;
    Ref<ClipPlayer> _endScoreTitleAnim;
    Ref<ClipPlayer> _buttonAnim;
    // One of the two is raised as the menu appears.
    ContentEvent<> _onWin;
    ContentEvent<> _onLose;
    Ref<FallScoreCounter> _scoreCounter;
    Ref<FallLevelFinish> _finish;
};

}  // namespace tumbleyard::Sandbox
