#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace tumbleyard {

class Container;
class Fields;

// A scene load that was asked for.
class SceneLoad {
public:
    // 0 when asked for, 0.9 once the scene's content is read, 1 when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }
    // The scene is unknown or broken: the error is logged, the load is done and the old scene stays.
    bool HasFailed() const { return _failed; }
    // A held load stops at 0.9, with the old scene still running.
    void SetHeld(bool held) { _held = held; }

    // Raised with the new scene's container when its objects have woken, before its initialisation step.
    Event<Container&> Completed;

private:
    friend class Scenes;
    std::string _name;
    float _progress = 0;
    bool _held = false;
    bool _failed = false;
};

// Keeps the project's container and the one running scene, and replaces that scene on request.
//
// project.yaml lists the scenes in build order, and names the template that carries the project's Context.
class Scenes : public Tracked {
public:
    explicit Scenes(World& world);
    ~Scenes() override;

    // Builds the project's container. Everything that exists by then outlives scene loads.
    void BuildProject();

    // Loads take place at the start of a frame, one a frame, in the order asked for. `name` is a name from the
    // project's list, or else the content id of a scene file.
    std::shared_ptr<SceneLoad> Load(std::string name);
    std::shared_ptr<SceneLoad> Load(int buildIndex);
    int ListedCount() const { return static_cast<int>(_settings.list.size()); }
    bool IsLoading() const { return !_pending.empty(); }

    // Empty before the first scene.
    const std::string& ActiveName() const { return _activeName; }
    Container& ProjectContainer() const { return *_project; }
    // The running scene's container; the project's before the first scene.
    Container& SceneContainer() const { return _scene ? *_scene : *_project; }

    // Raised with the scene's name, just before the load's own Completed.
    Event<const std::string&> OnSceneLoaded;

private:
    struct Listed {
        void Describe(Fields& fields);
        std::string name;
        Template<> file;
    };
    struct Settings {
        void Describe(Fields& fields);
        Template<> context;
        std::vector<Listed> list;
    };

    void Advance();
    const Object& Read(const std::string& name) const;
    void Replace(const Object& scene, SceneLoad& load);

    World& _world;
    Settings _settings;
    std::unique_ptr<Container> _project;
    std::unique_ptr<Container> _scene;
    std::string _activeName;
    std::deque<std::shared_ptr<SceneLoad>> _pending;
};

}  // namespace tumbleyard
