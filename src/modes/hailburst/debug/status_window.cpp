/*
 * Rewrites a debug label on each update from the levels generator and the enemy spawner. Construct
 * must run before the first Update, which dereferences the generator; the spawner comes from the
 * service locator.
 */
#include "modes/hailburst/debug/status_window.h"

#include <fmt/format.h>

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/levels/level.h"
#include "modes/hailburst/levels/levels_generator.h"
#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {

void StatusWindow::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void StatusWindow::Construct(LevelsGenerator& levelsGenerator, AllServices& allServices) {
    _levelsGenerator = &levelsGenerator;
    _enemySpawner = allServices.GetService<EnemySpawner>();
}

void StatusWindow::Update() {
    const Level* level = _levelsGenerator->CurrentLevel();
    // Before there is a level, the label keeps the text it had.
    if (!level) return;
    fmt::memory_buffer status;
    fmt::format_to(fmt::appender(status), "Level: {}\nCountEnemies: {}\nCountLevel: {}\n", level->GetObject().Name(),
                   _enemySpawner->CountActiveEnemies(), _levelsGenerator->LevelCounter());
    // The buffer has no terminating zero, so the length is passed along.
    _text->SetText({status.data(), status.size()});
}

}  // namespace tumbleyard::Hailburst
