/*
 * Assembles a world from the platform's systems and starts the game in it. The constructor adds
 * content first, since layers, translations and scenes are read from it, then the other systems,
 * and registers their types with the content's registry along the way. Launch builds the project's
 * container and queues the first scene, which the loading phase brings in later.
 */
#include "platform/runtime/runtime.h"

#include <filesystem>
#include <stdexcept>

#include "platform/animation/animation_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_director.h"
#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/destruction/destruction.h"
#include "platform/inject/installer.h"
#include "platform/inject/object_pool.h"
#include "platform/input/input.h"
#include "platform/particles/particle_world.h"
#include "platform/physics/physics.h"
#include "platform/render/drawing_setup.h"
#include "platform/runtime/scenes.h"
#include "platform/services/application.h"
#include "platform/services/links.h"
#include "platform/services/local/local_services.h"
#include "platform/services/preferences.h"
#include "platform/services/translations.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui.h"

namespace tumbleyard {
namespace {

void NameLayers(LayerNames& names, const Node* section) {
    if (!section) return;
    for (const Node::Entry& entry : section->AsMap()) {
        const int layer = entry.value->AsInt();
        if (layer < 0 || layer >= kLayerCount) entry.value->FailExpected("a layer from 0 to 31");
        // Two names for one layer are an error, reported at the second entry. Layer 0 is exempt
        // and may be named even when it already has a name.
        if (layer != 0 && !names.NameOf(layer).empty()) Node::FailAt(entry, "that layer is " + names.NameOf(layer));
        names.Set(layer, entry.key);
    }
}

// Without its content a game has nothing to show, so it stops at once and says where it looked.
void RequireProject(const Content& content, const std::vector<std::string>& folders) {
    if (content.Exists("project")) return;
    std::string looked;
    for (const std::string& folder : folders) {
        // With an error code the check does not throw; a folder that cannot be examined is
        // reported as not existing.
        std::error_code ignored;
        const bool exists = std::filesystem::is_directory(folder, ignored);
        // Builds a list such as " a has no project.yaml; b does not exist", whose leading space
        // follows the colon of the message.
        looked += (looked.empty() ? " " : "; ") + folder + (exists ? " has no project.yaml" : " does not exist");
    }
    throw std::runtime_error("The game's content is missing:" + (looked.empty() ? " no folder was given" : looked));
}

}  // namespace

std::string ProgramFolder() {
    // On Linux this link points to the running executable, so the result does not depend on the
    // working directory. A link that cannot be read throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Runtime::Runtime(const RuntimeOptions& options) : _world(options.seed) {
    Content& content = _world.Add<Content>(_world, options.contentFolders);
    // Checked before any settings are read, so a missing project gives this message and not a
    // later, less clear error.
    RequireProject(content, options.contentFolders);
    NameLayers(_world.Layers(), content.Settings("layers"));
    TypeRegistry& types = content.Types();
    types.Add<Context, ObjectPool>();
    if (options.registerTypes) options.registerTypes(types);

    // Services.
    Application& application = _world.Add<Application>(options.dataFolder, options.systemLanguage, options.version);
    Preferences& preferences = _world.Add<Preferences>(application.DataFolder());
    // Preferences are written whenever the application raises its pause event.
    application.OnPause.Add(&preferences, &Preferences::Save);
    _world.Add<Links>();
    types.Add<TranslationTable>();
    content.ReadSettings("translations", _world.Add<Translations>());
    AddLocalServices(_world, application.DataFolder());

    // Input.
    _world.On(Phase::Input).Add(&_world.Add<Input>(), &Input::BeginFrame);

    // Drawing.
    AddDrawing(_world);

    // Physics.
    _world.Add<Physics>(_world);
    Physics::RegisterTypes(types);
    _world.Add<Destruction>();
    Destruction::RegisterTypes(types);

    // Motion.
    _world.Add<AnimationSystem>(_world);
    AnimationSystem::RegisterTypes(types);
    _world.Add<CameraDirector>(_world);
    CameraDirector::RegisterTypes(types);
    // Particles start from the same seed as the world.
    _world.Add<ParticleWorld>(options.seed);
    ParticleWorld::RegisterTypes(types);

    // Sound.
    _world.Add<Audio>(_world, options.contentFolders, ProgramFolder() + "/sounds");
    types.Add<AudioSource>();

    // Tweens.
    _world.Add<Tweens>(_world);

    // UI.
    _world.Add<Ui>(_world);
    Ui::RegisterTypes(types);

    // Last, so that the containers' services end while every other system is still there.
    _world.Add<Scenes>(_world);
}

Runtime::~Runtime() {
    // The body of the destructor runs before `_world` is destroyed, so handlers can still reach
    // every system.
    _world.Get<Application>().OnQuit.RaiseGuarded();
}

void Runtime::Launch() {
    Scenes& scenes = _world.Get<Scenes>();
    // Tested before the project is built, so a game without scenes fails with nothing started.
    if (scenes.ListedCount() == 0) throw std::runtime_error("The game's project.yaml lists no scene to open");
    // The project comes first because the scene's container is created with the project's as its
    // parent. Load only queues the scene; no object of it exists when Launch returns.
    scenes.BuildProject();
    scenes.Load(0);
}

}  // namespace tumbleyard
