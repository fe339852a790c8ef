#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/shell/progress/game_param.h"

namespace tumbleyard::Sandbox {

// The records of the Sandbox's save. Their members' names are those in the stored JSON.

struct TimespentData {
    float SandboxTimespent = 0;
    float ChallengesTimespent = 0;
};

struct TutorialData {
    // Location IDs; none until the first save.
    std::optional<std::vector<int>> UncompletedTutorials;
};

struct LevelData {
    int ID = 0;
    // The location's reward has been given.
    bool IsCompleted = false;
    std::vector<int> CompletedCollectables;
};

struct LevelDataList {
    std::vector<LevelData> Levels;
};

struct CameraData {
    // 0 when none is saved.
    float Zoom = 0;
};

struct GameParamData {
    std::vector<GameParam> GameParams;
};

struct ObjectData {
    std::string ID;
    bool Unlocked = false;
    bool WasChecked = false;
};

struct ObjectsData {
    std::vector<ObjectData> Data;
};

// All that the Sandbox saves.
struct Snapshot {
    // Every record is written twice, as an object and as a string of JSON; only the strings are read back.
    std::string ToJson() const;
    // Throws when the text is malformed. What it leaves out keeps its default.
    static Snapshot FromJson(const std::string& text);

    Sandbox::TimespentData TimespentData;
    Sandbox::TutorialData TutorialData;
    Sandbox::LevelDataList LevelDataList;
    Sandbox::CameraData CameraData;
    Sandbox::GameParamData GameParamData;
    ObjectsData ObjectData;
    // Of the app that saved it.
    std::string Version;
};

}  // namespace tumbleyard::Sandbox
