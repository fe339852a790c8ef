/*
 * Queues scene loads and carries them out in the loading phase, one at a time from the front.
 * Advance reads the wanted scene while the old one still runs, and only a successful read lets
 * Replace swap the objects and container. The project's container stays throughout as the parent
 * of each scene's container.
 */
#include "platform/runtime/scenes.h"

#include <stdexcept>

#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/inject/container.h"
#include "platform/scene/hierarchy.h"

namespace tumbleyard {
namespace {

constexpr float kProgressWhenRead = 0.9f;

}  // namespace

void Scenes::Listed::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("file", file);
}

void Scenes::Settings::Describe(Fields& fields) {
    fields.Optional("context", context);
    fields.Optional("list", list);
}

Scenes::Scenes(World& world) : _world(world), _project(std::make_unique<Container>(world, nullptr)) {
    world.Get<Content>().ReadSettings("scenes", _settings);
    world.On(Phase::Loading).Add(this, &Scenes::Advance);
}

Scenes::~Scenes() = default;

void Scenes::BuildProject() {
    if (!_settings.context) return;
    _project->Build({&_world.Objects().CopyAsleep(_settings.context.Root(), {})});
    _project->StartUp();
    // Comes after StartUp, so root objects created during it are kept as well.
    for (Object* root : _world.Roots()) root->KeepAcrossScenes();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    const auto& load = _pending.emplace_back(std::make_shared<SceneLoad>());
    load->_name = std::move(name);
    return load;
}

std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex) {
    const bool listed = buildIndex >= 0 && static_cast<size_t>(buildIndex) < _settings.list.size();
    // A number outside the list does not throw here. It becomes a name such as "number 7", and the
    // load fails later if there is no such content.
    return Load(listed ? _settings.list[buildIndex].name : "number " + std::to_string(buildIndex));
}

void Scenes::Advance() {
    if (_pending.empty()) return;
    // A copy of the pointer keeps the load alive even if the caller has dropped theirs.
    const std::shared_ptr<SceneLoad> load = _pending.front();
    const Object* scene = nullptr;
    Guarded(nullptr, [&] { scene = &Read(load->_name); });
    load->_progress = kProgressWhenRead;
    // A held load stays at the front, so it also holds up those behind it, and its scene is looked
    // up again each frame. A failed read is not held.
    if (scene && load->_held) return;

    load->_failed = !scene;
    if (scene) Replace(*scene, *load);
    // Set for failed loads too, so that waiting for IsDone ends.
    load->_progress = 1;
    _pending.pop_front();
}

const Object& Scenes::Read(const std::string& name) const {
    Content& content = _world.Get<Content>();
    std::string id = name;
    // A name that is not listed stays as it is and is tried as a content id. Among equal names the
    // last one wins.
    for (const Listed& listed : _settings.list)
        if (listed.name == name) id = listed.file.File()->Id();
    if (!content.Exists(id)) throw std::invalid_argument("There is no scene " + name);
    const Object& scene = content.File(id).Root();
    if (!scene.Components().empty())
        content.Expanded(id)->Find("components")->Fail("a scene has only children; put its components on one of them");
    return scene;
}

void Scenes::Replace(const Object& scene, SceneLoad& load) {
    // Done before the assignment below, so the old container still exists while its scene is
    // destroyed.
    _world.Objects().DestroyScene();
    _scene = std::make_unique<Container>(_world, _project.get());
    _activeName = load._name;
    _scene->Build(_world.Objects().CopyChildrenAsleep(scene));
    // Set before the events, so that handlers already see the load as done.
    load._progress = 1;
    OnSceneLoaded.RaiseGuarded(_activeName);
    load.Completed.RaiseGuarded(*_scene);
    _scene->StartUp();
}

}  // namespace tumbleyard
