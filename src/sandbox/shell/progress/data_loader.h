#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "sandbox/shell/progress/snapshot.h"

namespace tumbleyard {
class Application;
class Preferences;
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Reads the snapshot from the preferences when the scene is built, and writes it whole on every save.
class DataLoader {
public:
    static constexpr std::string_view KEY = "snapshot";

    DataLoader(SignalBus& signalBus, Preferences& preferences, Application& application);

    const Snapshot& GetSnapshot() const { return _snapshot; }
    void LoadData(Snapshot snapshot) { _snapshot = std::move(snapshot); }
    // Raises SaveSignal, on which each holder hands in its part through the calls below, and then writes.
    void Save();

    void SaveTutorials(const std::vector<int>& tutorials) { _snapshot.TutorialData.UncompletedTutorials = tutorials; }
    void SaveLevelData(const std::vector<LevelData>& levels) { _snapshot.LevelDataList.Levels = levels; }
    void SaveZoom(float zoom) { _snapshot.CameraData.Zoom = zoom; }
    void SaveGameParam(std::vector<GameParam> params) { _snapshot.GameParamData.GameParams = std::move(params); }
    void SaveObjectsData(const std::vector<ObjectData>& objects) { _snapshot.ObjectData.Data = objects; }

    // The snapshot in memory stays, so the next save writes it again.
    static void DeleteSave(Preferences& preferences);
    // Compares digit by digit, up to the third dot. Throws when the running version is too short to compare.
    static bool EqualLastVersion(const Snapshot& snapshot, std::string_view runningVersion);

private:
    void Load();

    SignalBus& _signalBus;
    Preferences& _preferences;
    std::string _version;
    Snapshot _snapshot;
};

// Lets a control delete the save. Operations: ClearData.
class DataInterlayer : public Component {
public:
    void Describe(Fields& fields) override;

    void ClearData();
};

}  // namespace tumbleyard::Sandbox
