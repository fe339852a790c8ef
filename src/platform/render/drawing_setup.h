#pragma once

namespace tumbleyard {

class World;

// Gives a world that has its Content the Screen, SpriteLibrary, Font and Drawing, and registers the drawing components.
void AddDrawing(World& world);

}  // namespace tumbleyard
