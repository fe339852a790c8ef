#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "core/saves/records.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class SessionProgressService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class LevelService;

namespace ExtensionsAndUtils {

// The T of each direct child that has one, in child order.
template <class T>
std::vector<Ref<T>> GetComponentsInFirstGenChildren(const Object& parent) {
    std::vector<Ref<T>> found;
    for (const Object* child : parent.Children())
        if (T* component = child->Find<T>()) found.push_back(component);
    return found;
}

}  // namespace ExtensionsAndUtils

// Knows the levels and which of them is next: the first ones once, then the looping ones for ever.
class LevelContainer : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::SessionProgressService& progress) { _sessionProgressService = &progress; }
    void Initialize() override;

    int LevelsCompleted() const { return _progressData.LevelsCompleted; }
    LevelService& GetCurrentLevel() const { return GetLevel(LevelsCompleted()); }
    LevelService& GetLevel(int index) const;
    // Saves at once.
    void AdvanceLevel();
    void DeactivateLevels();

private:
    Ref<Object> _firstLevelsContainer;
    Ref<Object> _loopingLevelsContainer;
    std::vector<Ref<LevelService>> _firstLevels;
    std::vector<Ref<LevelService>> _loopingLevels;
    Core::SessionProgressService* _sessionProgressService = nullptr;
    Core::PlinkardData _progressData;
};

}  // namespace tumbleyard::Plinkard
