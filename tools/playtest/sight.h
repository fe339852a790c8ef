#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/target.h"

namespace tumbleyard {
class Ui;
}

namespace tumbleyard::Playtest {

// What a player sees of a world at one moment, and where on the screen. Points are pixels from the bottom left.
class Sight {
public:
    explicit Sight(World& world);

    // Parents before their children.
    const std::vector<Object*>& ActiveObjects() const { return _objects; }
    // Of the active objects whose path ends so, the one that is best in view.
    Object* Find(const std::string& pathEnd) const;

    // An active object is shown unless it is UI that is faded out, scaled to nothing, clipped away or off the screen.
    bool IsShown(const Object& object) const;
    // Whether a touch on its centre would reach it, or the control it is part of.
    bool IsUncovered(const Object& object) const;
    bool SeesText(const std::string& part) const;
    // Null for an object that is no label.
    const std::string* TextOf(const Object& object) const;
    std::optional<Rect> RectOf(const Object& object) const;

    // Throws a Failure when there is no such target.
    Vec2 ScreenPointOf(const Target& target) const;
    Vec2 CentreOf(const Object& object) const;
    // Between counting from the bottom and counting from the top.
    Vec2 Flipped(Vec2 point) const { return {point.x, _screen.max.y - point.y}; }
    const Rect& ScreenArea() const { return _screen; }

private:
    void Gather(Object& object);
    template <class Match>
    Object* BestInView(Match matches) const;
    Object* FindLabel(const std::string& text) const;
    const std::string* ShownText(const Object& object) const;
    Vec2 FromWorld(Vec2 point) const;

    World& _world;
    Ui& _ui;
    Rect _screen;
    std::vector<Object*> _objects;
};

}  // namespace tumbleyard::Playtest
