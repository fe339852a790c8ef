/*
 * Hands the UI's classes to the type registry in three groups: canvases, rectangles and layouts,
 * then pictures, text and touch areas, then controls.
 */
#include "platform/content/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/tiled_image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/translated_text.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

void Ui::RegisterTypes(TypeRegistry& types) {
    // The classes are template arguments, so a new one needs its header included as well as its
    // name in a list.
    types.Add<Canvas, WorldCanvas, CanvasGroup, UiRect, UiClip, RowLayout, ColumnLayout, GridLayout>();
    types.Add<Image, TiledImage, Text, TranslatedText, TouchArea>();
    types.Add<Button, Toggle, Slider, Dropdown, Joystick, ScrollView, KeyBinding>();
}

}  // namespace tumbleyard
