/*
 * Turns a Snapshot into JSON text and back. On the way out, the Write overloads make one object
 * per value, ListRecord wraps lists of them, and ToJson stores each record both as an object and
 * as text. On the way in, FromJson parses the outer object, InnerRecord unpacks each text, and the
 * Read functions rebuild the values. Members left out fall back to defaults, while broken
 * structure throws before any snapshot is returned. The member names appear in both directions and
 * have to be changed together.
 */
#include "sandbox/shell/progress/snapshot.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tumbleyard::Sandbox {

namespace {

using Json = nlohmann::ordered_json;

// Writing

Json Write(int number) {
    return number;
}

Json Write(const LevelData& level) {
    return {
        {"ID", level.ID}, {"IsCompleted", level.IsCompleted}, {"CompletedCollectables", level.CompletedCollectables}};
}

// The type is stored as its number, so renumbering ParamType would change what existing saves
// mean.
Json Write(const GameParam& param) {
    return {{"_type", static_cast<int>(param.Type())}, {"_value", param.Value()}};
}

Json Write(const ObjectData& object) {
    return {{"ID", object.ID}, {"Unlocked", object.Unlocked}, {"WasChecked", object.WasChecked}};
}

// Wraps the list in an object with one member, such as {"Levels": [...]}. The Write overload for
// int must stay declared above this template, since argument-dependent lookup finds nothing for an
// int when the template is instantiated.
template <class T>
Json ListRecord(const char* member, const std::vector<T>& list) {
    // Starts as an array because a default Json is null, and an empty list would then be written
    // as null instead of [].
    Json items = Json::array();
    for (const T& item : list) items.push_back(Write(item));
    return {{member, items}};
}

// Reading

Json ParseRecord(const std::string& text) {
    Json record = Json::parse(text);
    // Text such as [] or 5 is valid JSON too. contains() is false on an array, so without this
    // check some records would pass as empty ones.
    if (!record.is_object()) throw std::invalid_argument("a record must be a JSON object");
    return record;
}

// The record that a member of the snapshot holds as text.
Json InnerRecord(const Json& snapshot, const char* member) {
    // A member that is left out ends as an empty object, from which the readers take their
    // defaults. One that is present but is not a string throws.
    const std::string text = snapshot.value(member, "");
    return text.empty() ? Json::object() : ParseRecord(text);
}

int ReadInt(const Json& number) {
    // Strict about the kind of number: 3 is accepted, while 3.0 counts as floating point and
    // throws, which ends the whole load.
    if (!number.is_number_integer()) throw std::invalid_argument("expected a whole number");
    return number.get<int>();
}

int ReadIntMember(const Json& record, const char* member) {
    return record.contains(member) ? ReadInt(record[member]) : 0;
}

// Unlike ReadInt, this never throws for a member of the wrong kind but returns the fallback. That
// also covers null, which is how the library writes a NaN or an infinity.
float ReadFloat(const Json& record, const char* member, float otherwise = 0) {
    if (!record.contains(member) || !record[member].is_number()) return otherwise;
    const double number = record[member].get<double>();
    // The range is checked while the number is still a double: 1e39 fits a double but not a float,
    // so it gives the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : otherwise;
}

template <class T>
std::vector<T> ReadList(const Json& record, const char* member, T (*read)(const Json&)) {
    std::vector<T> list;
    if (record.contains(member))
        for (const Json& item : record[member]) list.push_back(read(item));
    return list;
}

LevelData ReadLevel(const Json& level) {
    return {ReadIntMember(level, "ID"), level.value("IsCompleted", false),
            ReadList(level, "CompletedCollectables", ReadInt)};
}

// A value that cannot be read comes out implausible, so that only this parameter starts afresh.
GameParam ReadParam(const Json& param) {
    return {static_cast<ParamType>(ReadIntMember(param, "_type")),
            ReadFloat(param, "_value", std::numeric_limits<float>::quiet_NaN())};
}

ObjectData ReadObject(const Json& object) {
    return {object.value("ID", ""), object.value("Unlocked", false), object.value("WasChecked", false)};
}

}  // namespace

std::string Snapshot::ToJson() const {
    const Json time = {{"SandboxTimespent", TimespentData.SandboxTimespent},
                       {"ChallengesTimespent", TimespentData.ChallengesTimespent}};
    // A missing list is written as an empty one, so after a save and a load the optional holds a
    // value.
    const Json tutorials =
        ListRecord("UncompletedTutorials", TutorialData.UncompletedTutorials.value_or(std::vector<int>{}));
    const Json levels = ListRecord("Levels", LevelDataList.Levels);
    const Json camera = {{"Zoom", CameraData.Zoom}};
    const Json params = ListRecord("GameParams", GameParamData.GameParams);
    const Json objects = ListRecord("Data", ObjectData.Data);
    // Both forms come from the same local objects and so agree. A zoom of 2.5 appears as
    // {"Zoom":2.5} under CameraData and as that same text, with its quotes escaped, under
    // _cameraString.
    const Json snapshot = {{"TimespentData", time},
                           {"TutorialData", tutorials},
                           {"LevelDataList", levels},
                           {"CameraData", camera},
                           {"GameParamData", params},
                           {"ObjectData", objects},
                           {"_tutorialDataString", tutorials.dump()},
                           {"_levelDataString", levels.dump()},
                           {"_cameraString", camera.dump()},
                           {"_timespentString", time.dump()},
                           {"_gameParamString", params.dump()},
                           {"_objectAccessData", objects.dump()},
                           {"Version", Version}};
    return snapshot.dump();
}

Snapshot Snapshot::FromJson(const std::string& text) {
    const Json stored = ParseRecord(text);
    Snapshot snapshot;
    const Json tutorials = InnerRecord(stored, "_tutorialDataString");
    // The optional is set only if the member exists, which keeps "never saved" apart from "saved
    // with nothing left to complete".
    if (tutorials.contains("UncompletedTutorials"))
        snapshot.TutorialData.UncompletedTutorials = ReadList(tutorials, "UncompletedTutorials", ReadInt);
    snapshot.LevelDataList.Levels = ReadList(InnerRecord(stored, "_levelDataString"), "Levels", ReadLevel);
    snapshot.CameraData.Zoom = ReadFloat(InnerRecord(stored, "_cameraString"), "Zoom");
    const Json time = InnerRecord(stored, "_timespentString");
    snapshot.TimespentData = {ReadFloat(time, "SandboxTimespent"), ReadFloat(time, "ChallengesTimespent")};
    snapshot.GameParamData.GameParams = ReadList(InnerRecord(stored, "_gameParamString"), "GameParams", ReadParam);
    snapshot.ObjectData.Data = ReadList(InnerRecord(stored, "_objectAccessData"), "Data", ReadObject);
    snapshot.Version = stored.value("Version", "");
    return snapshot;
}

}  // namespace tumbleyard::Sandbox
