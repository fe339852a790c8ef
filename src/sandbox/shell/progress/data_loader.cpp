#include "sandbox/shell/progress/data_loader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/services/application.h"
#include "platform/services/preferences.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

namespace {

int DigitOf(char character) {
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

}  // namespace

DataLoader::DataLoader(SignalBus& signalBus, Preferences& preferences, Application& application)
    : _signalBus(signalBus), _preferences(preferences), _version(application.Version()) {
    Load();
}

void DataLoader::Load() {
    if (!_preferences.HasKey(KEY)) return;
    try {
        Snapshot stored = Snapshot::FromJson(_preferences.GetString(KEY));
        if (EqualLastVersion(stored, _version)) {
            _snapshot = std::move(stored);
            return;
        }
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format(" Error. Load preview save. {}", failure.what()));
    }
    DeleteSave(_preferences);
}

void DataLoader::Save() {
    _signalBus.Fire<SaveSignal>();
    _snapshot.Version = _version;
    _preferences.SetString(KEY, _snapshot.ToJson());
    _preferences.Save();
}

void DataLoader::DeleteSave(Preferences& preferences) {
    preferences.DeleteKey(KEY);
}

bool DataLoader::EqualLastVersion(const Snapshot& snapshot, std::string_view runningVersion) {
    int dots = 0;
    for (size_t i = 0; i < snapshot.Version.size(); ++i) {
        if (snapshot.Version[i] == '.') {
            if (++dots == 3) return true;
        } else if (i >= runningVersion.size()) {
            throw std::out_of_range("the stored version is longer than the running one");
        } else if (DigitOf(snapshot.Version[i]) != DigitOf(runningVersion[i])) {
            return false;
        }
    }
    return true;
}

void DataInterlayer::Describe(Fields& fields) {
    fields.Operation("ClearData", &DataInterlayer::ClearData);
}

void DataInterlayer::ClearData() {
    DataLoader::DeleteSave(Use<Preferences>());
}

}  // namespace tumbleyard::Sandbox
