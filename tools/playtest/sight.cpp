/*
 * Walks the world once, on construction, and answers questions about what is in view from the list
 * of active objects it gathered. Paths and labels are matched against that list, the match best in
 * view wins, and its centre becomes a screen point. The list holds plain pointers and is not
 * refreshed, so a Sight is for use at once, before the world moves on.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/render/text/world_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/listener_set.h"
#include "platform/ui/pointer_listeners.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "playtest/player.h"

namespace tumbleyard::Playtest {
namespace {

// Eats the path from the right, one whole name per level. For "Hub/Plinkard" it strips "Plinkard"
// and the slash, then asks the parent about "Hub"; "kard" fails at the first step.
bool PathEndsWith(const Object& object, std::string_view end) {
    if (!end.ends_with(object.Name())) return false;
    end.remove_suffix(object.Name().size());
    if (end.empty()) return true;
    if (!end.ends_with('/')) return false;
    end.remove_suffix(1);
    // A leading slash asks for a root: "/Hub" has nothing left after Hub, which is accepted only
    // where there is no parent to compare.
    return object.Parent() ? PathEndsWith(*object.Parent(), end) : end.empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A label as it reads: without its colours and inline sprites, and on one line.
std::string AsRead(std::string_view text) {
    std::string read;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color") || text.starts_with("</color") || text.starts_with("<sprite");
        const size_t tagEnd = isTag ? text.find('>') : std::string_view::npos;
        // A tag that never closes is kept as ordinary text.
        if (tagEnd != std::string_view::npos) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const char letter = text.front() == '\n' ? ' ' : text.front();
        // Drops leading spaces and all but the first of a run, also where a removed tag stood
        // between them. "<color=red>Play</color>\n  now" reads "Play now".
        if (letter != ' ' || !(read.empty() || read.ends_with(' '))) read += letter;
        text.remove_prefix(1);
    }
    if (read.ends_with(' ')) read.pop_back();
    return read;
}

}  // namespace

Sight::Sight(World& world) : _world(world), _ui(world.Get<Ui>()), _screen{{}, world.Get<Screen>().Size()} {
    for (Object* root : world.Roots()) Gather(*root);
}

void Sight::Gather(Object& object) {
    // An inactive object hides its whole subtree from every later search.
    if (!object.IsActive()) return;
    _objects.push_back(&object);
    for (Object* child : object.Children()) Gather(*child);
}

template <class Match>
Object* Sight::BestInView(Match matches) const {
    Object* best = nullptr;
    // Below the lowest rank, so that even a match that is not shown is returned when there is
    // nothing better.
    int bestRank = -1;
    for (Object* object : _objects) {
        if (!matches(*object)) continue;
        // 0 is not shown, 1 shown but covered, 2 open to a touch. Ties keep the earlier object:
        // ranks 0, 2, 2 give the second.
        const int rank = !IsShown(*object) ? 0 : !IsUncovered(*object) ? 1 : 2;
        if (rank <= bestRank) continue;
        best = object;
        bestRank = rank;
    }
    return best;
}

Object* Sight::Find(const std::string& pathEnd) const {
    return BestInView([&](const Object& object) { return PathEndsWith(object, pathEnd); });
}

Object* Sight::FindLabel(const std::string& text) const {
    return BestInView([&](const Object& object) {
        // Text that is not shown never matches here, whereas Find can return a hidden object.
        const std::string* shown = ShownText(object);
        return shown && (*shown == text || AsRead(*shown) == text);
    });
}

bool Sight::SeesText(const std::string& part) const {
    return std::ranges::any_of(_objects, [&](const Object* object) {
        const std::string* shown = ShownText(*object);
        return shown && (Contains(*shown, part) || Contains(AsRead(*shown), part));
    });
}

bool Sight::IsShown(const Object& object) const {
    const bool isUi = object.FindInParents<Canvas>() || object.FindInParents<WorldCanvas>();
    // Outside a canvas being active is enough, so a world object beyond the camera's view still
    // counts as shown.
    return isUi ? _ui.IsShown(object) : object.IsActive();
}

bool Sight::IsUncovered(const Object& object) const {
    const auto rect = RectOf(object);
    Object* hit = rect ? _ui.Raycast(rect->Centre()) : nullptr;
    // Without a rectangle, or with no UI under its centre, nothing is known to cover the object.
    if (!hit) return true;
    const Object* pressed = ListenerSet<PressListener>::TargetOf(hit);
    // Touching something inside the object counts, as does touching the control around it: a label
    // on a button is uncovered when the press would go to that button. Without a press listener
    // the hit object itself is compared.
    return hit->IsWithin(object) || object.IsWithin(pressed ? *pressed : *hit);
}

const std::string* Sight::ShownText(const Object& object) const {
    const WorldText* sign = object.Find<WorldText>();
    if (!sign) return _ui.ShownText(object);
    // A sign that is invisible or fully transparent has no shown text. TextOf makes no such check.
    return sign->IsVisible() && sign->GetColor().a > 0 ? &sign->GetText() : nullptr;
}

const std::string* Sight::TextOf(const Object& object) const {
    if (const Text* label = object.Find<Text>()) return &label->GetText();
    const WorldText* sign = object.Find<WorldText>();
    return sign ? &sign->GetText() : nullptr;
}

std::optional<Rect> Sight::RectOf(const Object& object) const {
    return _ui.ScreenRect(object);
}

Vec2 Sight::FromWorld(Vec2 point) const {
    const Camera* camera = _world.Get<Drawing>().MainCamera();
    // Only points found through the world need a camera; UI with a screen rectangle does not get
    // here.
    if (!camera) throw Failure("there is no camera to see the world through");
    return camera->WorldToScreenPoint(point);
}

Vec2 Sight::CentreOf(const Object& object) const {
    const auto rect = RectOf(object);
    // Without a rectangle the object's position stands in for its centre.
    return rect ? rect->Centre() : FromWorld(object.Position());
}

Vec2 Sight::ScreenPointOf(const Target& target) const {
    // Only pixels count from the top, so only they are flipped: on a screen 720 high, y = 100
    // becomes 620. They are not checked against the screen's edges.
    if (const auto* pixel = std::get_if<Target::Pixel>(&target.where)) return Flipped(pixel->point);
    if (const auto* place = std::get_if<Target::WorldPoint>(&target.where)) return FromWorld(place->point);
    if (const auto* label = std::get_if<Target::Label>(&target.where)) {
        const Object* object = FindLabel(label->text);
        if (!object) throw Failure("no shown label reads \"" + label->text + "\"");
        return CentreOf(*object);
    }
    if (const auto* path = std::get_if<std::string>(&target.where)) {
        const Object* object = Find(*path);
        if (!object) throw Failure("no active object's path ends in " + *path);
        return CentreOf(*object);
    }
    // Only the Ref remains. A new kind in Target::Where needs a branch above, or std::get throws
    // here.
    return CentreOf(*std::get<Ref<const Object>>(target.where));
}

}  // namespace tumbleyard::Playtest
