#pragma once

#include <vector>

#include "platform/inject/container.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DataLoader;
struct CompleteLevelSignal;

// Keeps the saved list of locations whose tutorial is still due. Fields: defaultTutorialSequence (location IDs).
class TutorialSystem : public Component, public IStartUp {
public:
    void Describe(Fields& fields) override;
    void Construct(DataLoader& dataLoader, SignalBus& signalBus);
    void Initialize() override;

    std::vector<int> DefaultTutorialSequence;

private:
    void OnCompleteLevel(const CompleteLevelSignal& signal);
    void Save();

    std::vector<int> _uncompletedTutorials;
    DataLoader* _dataLoader = nullptr;
    SignalBus* _signalBus = nullptr;
};

}  // namespace tumbleyard::Sandbox
