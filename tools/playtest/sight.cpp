#include "playtest/sight.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "playtest/player.h"

namespace tumbleyard::Playtest {
namespace {

bool PathEndsWith(const Object& object, std::string_view end) {
    if (!end.ends_with(object.Name())) return false;
    end.remove_suffix(object.Name().size());
    if (end.empty()) return true;
    if (!end.ends_with('/')) return false;
    end.remove_suffix(1);
    return object.Parent() ? PathEndsWith(*object.Parent(), end) : end.empty();
}

}  // namespace

Sight::Sight(World& world) : _world(world), _screen{{}, world.Get<Screen>().Size()} {
    for (Object* root : world.Roots()) Gather(*root);
}

void Sight::Gather(Object& object) {
    if (!object.IsActive()) return;
    _objects.push_back(&object);
    for (Object* child : object.Children()) Gather(*child);
}

template <class Match>
Object* Sight::BestInView(Match matches) const {
    Object* best = nullptr;
    int bestRank = -1;
    for (Object* object : _objects) {
        if (!matches(*object)) continue;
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
    return BestInView([&](const Object& object) { return TextOf(object) == text && IsShown(object); });
}

bool Sight::SeesText(const std::string& part) const {
    return std::ranges::any_of(_objects, [&](const Object* object) {
        const auto text = TextOf(*object);
        return text && text->find(part) != std::string::npos && IsShown(*object);
    });
}

bool Sight::IsShown(const Object& object) const {
    return object.IsActive();
}

bool Sight::IsUncovered(const Object&) const {
    return true;
}

std::optional<std::string> Sight::TextOf(const Object&) const {
    return std::nullopt;
}

std::optional<Rect> Sight::RectOf(const Object&) const {
    return std::nullopt;
}

Vec2 Sight::FromWorld(Vec2 point) const {
    const Camera* camera = _world.Get<Drawing>().MainCamera();
    if (!camera) throw Failure("there is no camera to see the world through");
    return camera->WorldToScreenPoint(point);
}

Vec2 Sight::CentreOf(const Object& object) const {
    const auto rect = RectOf(object);
    return rect ? rect->Centre() : FromWorld(object.Position());
}

Vec2 Sight::ScreenPointOf(const Target& target) const {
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
    return CentreOf(*std::get<Ref<const Object>>(target.where));
}

}  // namespace tumbleyard::Playtest
