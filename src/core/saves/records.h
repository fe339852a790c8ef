#pragma once

#include <set>
#include <string_view>

#include "core/saves/date_time.h"
#include "core/saves/link_lock_type.h"

// What the two save files hold. A record's VisitMembers lists its members under their stored names, in stored order.
namespace tumbleyard::Core {

// What every saved record can do.
template <class Self>
struct Record {
    void Initialize() { static_cast<Self&>(*this) = Self(); }
    // Runs before the record is read, so a member that the file does not carry has its default.
    void SetDefault() { Initialize(); }
    Self Clone() const { return static_cast<const Self&>(*this); }
    bool operator==(const Record&) const = default;
};

// The progress of a mode that is played level by level.
struct MinigameData {
    static void VisitMembers(auto& self, auto&& visit) {
        visit("LevelsCompleted", self.LevelsCompleted);
        visit("Reserved", self.Reserved);
    }
    bool operator==(const MinigameData&) const = default;

    int LevelsCompleted = 0;
    int Reserved = 0;

protected:
    MinigameData() = default;
};

// Progress in Plinkard.
struct PlinkardData : MinigameData, Record<PlinkardData> {
    static constexpr std::string_view kStoredName = "Core.PlinkardData";
    PlinkardData() = default;
    bool operator==(const PlinkardData&) const = default;
};

// Progress in Hailburst.
struct HailburstData : Record<HailburstData> {
    static constexpr std::string_view kStoredName = "Core.HailburstData";
    static void VisitMembers(auto& self, auto&& visit) {
        visit("IsTutorialCompleted", self.IsTutorialCompleted);
        visit("LevelsCompleted", self.LevelsCompleted);
    }
    bool operator==(const HailburstData&) const = default;

    bool IsTutorialCompleted = false;
    int LevelsCompleted = 0;
};

// Time spent in the Sandbox, which counts a level for every 15 seconds.
struct SandboxData : Record<SandboxData> {
    static constexpr std::string_view kStoredName = "Core.SandboxData";
    static void VisitMembers(auto& self, auto&& visit) { visit("LevelsCompleted", self.LevelsCompleted); }
    bool operator==(const SandboxData&) const = default;

    int LevelsCompleted = 0;
};

// The whole progress file.
struct GameData : Record<GameData> {
    static constexpr std::string_view kStoredName = "Core.GameData";
    static void VisitMembers(auto& self, auto&& visit) {
        visit("CoinsCount", self.CoinsCount);
        visit("PlinkardData", self.PlinkardData);
        visit("HailburstData", self.HailburstData);
        visit("SandboxData", self.SandboxData);
        visit("InstallDateTime", self.InstallDateTime);
        visit("IsSecretUnlocked", self.IsSecretUnlocked);
        visit("LinkLockSet", self.LinkLockSet);
    }
    bool operator==(const GameData&) const = default;

    int CoinsCount = 0;
    Core::PlinkardData PlinkardData;
    Core::HailburstData HailburstData;
    Core::SandboxData SandboxData;
    DateTime InstallDateTime = DateTime::Now();
    bool IsSecretUnlocked = false;
    std::set<LinkLockType> LinkLockSet;
};

// The whole settings file.
struct SettingsData : Record<SettingsData> {
    static constexpr std::string_view kStoredName = "Core.SettingsData";
    static void VisitMembers(auto& self, auto&& visit) {
        visit("IsMusic", self.IsMusic);
        visit("IsSound", self.IsSound);
        visit("IsVibration", self.IsVibration);
    }
    bool operator==(const SettingsData&) const = default;

    bool IsMusic = true;
    bool IsSound = true;
    bool IsVibration = true;
};

}  // namespace tumbleyard::Core
