#pragma once

#include "platform/inject/container.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DataLoader;
class LocationLoader;
class LoseWindow;
class WinWindow;

// Answers a win with its window and a save. After a loss no win counts until the player is revived.
class WinListener : public Tracked, public IStartUp {
public:
    WinListener(SignalBus& signalBus, WinWindow& winWindow, LocationLoader& locationLoader, DataLoader& dataLoader);
    void Initialize() override;

private:
    void OnWin();
    void OnLose() { _listening = false; }
    void OnRevive() { _listening = true; }

    SignalBus& _signalBus;
    Ref<WinWindow> _winWindow;
    Ref<LocationLoader> _locationLoader;
    DataLoader& _dataLoader;
    bool _listening = true;
};

// Answers a loss with a save and its window. After a win no loss counts.
class LoseListener : public Tracked, public IStartUp {
public:
    void Construct(SignalBus& signalBus, LoseWindow& loseWindow, DataLoader& dataLoader);
    void Initialize() override;

private:
    void OnWin();
    void OnLoseGame();

    SignalBus* _signalBus = nullptr;
    Ref<LoseWindow> _loseWindow;
    DataLoader* _dataLoader = nullptr;
};

}  // namespace tumbleyard::Sandbox
