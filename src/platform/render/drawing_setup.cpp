/*
 * Registers the drawing components and adds the services they use to a world, reading the settings
 * of Font and Drawing as each is added.
 */
#include "platform/render/drawing_setup.h"

#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/shapes/polygon_renderer.h"
#include "platform/render/shapes/trail_renderer.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/font.h"
#include "platform/render/text/world_text.h"

namespace tumbleyard {

void AddDrawing(World& world) {
    Content& content = world.Get<Content>();
    content.Types().Add<Camera, SpriteRenderer, LineRenderer, TrailRenderer, PolygonRenderer, WorldText>();
    // Must come before Drawing, whose constructor asks the world for the Screen to size its first
    // list.
    world.Add<Screen>();
    world.Add<SpriteLibrary>(content.Folders());
    content.ReadSettings("font", world.Add<Font>());
    content.ReadSettings("drawing", world.Add<Drawing>(world));
}

}  // namespace tumbleyard
