/*
 * Connects the win and loss signals to their windows and to saving. Both listeners do nothing
 * until Initialize subscribes them. They shut the other outcome out differently: WinListener stays
 * subscribed and switches a flag, since a revive makes wins count again, while LoseListener drops
 * its subscriptions at the first win.
 */
#include "sandbox/shell/results/result_listeners.h"

#include "platform/inject/signal_bus.h"
#include "sandbox/shell/flow/flow_signals.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/results/lose_window.h"
#include "sandbox/shell/results/win_window.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

WinListener::WinListener(SignalBus& signalBus, WinWindow& winWindow, LocationLoader& locationLoader,
                         DataLoader& dataLoader)
    : _signalBus(signalBus), _winWindow(winWindow), _locationLoader(locationLoader), _dataLoader(dataLoader) {}

void WinListener::Initialize() {
    _signalBus.Subscribe<WinSignal>(this, &WinListener::OnWin);
    _signalBus.Subscribe<LoseSignal>(this, &WinListener::OnLose);
    _signalBus.Subscribe<ReviveSignal>(this, &WinListener::OnRevive);
}

void WinListener::OnWin() {
    if (!_listening) return;
    _winWindow->Open();
    // Reported before the save, so that what the signal's handlers record can go into it.
    _signalBus.Fire(CompleteLevelSignal{_locationLoader->CurrentLevel()});
    _dataLoader.Save();
}

void LoseListener::Construct(SignalBus& signalBus, LoseWindow& loseWindow, DataLoader& dataLoader) {
    _signalBus = &signalBus;
    _loseWindow = loseWindow;
    _dataLoader = &dataLoader;
}

void LoseListener::Initialize() {
    _signalBus->Subscribe<WinSignal>(this, &LoseListener::OnWin);
    _signalBus->Subscribe<LoseSignal>(this, &LoseListener::OnLoseGame);
}

// The subscription to WinSignal goes too, as there is nothing left to stop.
void LoseListener::OnWin() {
    _signalBus->Unsubscribe<WinSignal>(this);
    _signalBus->Unsubscribe<LoseSignal>(this);
}

void LoseListener::OnLoseGame() {
    // Saved first, so quitting from the window loses nothing recorded so far.
    _dataLoader->Save();
    _loseWindow->Open();
    _loseWindow->ShowResult();
}

}  // namespace tumbleyard::Sandbox
