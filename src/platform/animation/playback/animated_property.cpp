/*
 * Maps the property names used in clips to functions that read and write them on live objects.
 * Each row of kProperties is built by Whole, Part or Tint, which wrap a typed getter and setter
 * behind the untyped Tracked and PropertyValue. PropertyNamed tells whether a name exists at all,
 * while TargetOf picks the row that fits one particular object. A row's get and set cast the
 * holder without a check, so they must only receive what the same row's holderOn returned.
 */
#include "platform/animation/playback/animated_property.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "platform/animation/animation_clip.h"
#include "platform/animation/rig/ik_constraint.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/world_text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {
namespace {

using Kind = AnimatedProperty::Kind;

// All instances share one signature, so a row can store them as a plain function pointer. An
// Object is its own holder; other types are looked up on it and may be missing.
template <class Holder>
Tracked* HolderOn(Object& object) {
    if constexpr (std::is_same_v<Holder, Object>) {
        return &object;
    } else {
        return object.Find<Holder>();
    }
}

// A property that a getter and a setter reach as a whole.
template <class Holder, auto kGet, auto kSet>
constexpr AnimatedProperty Whole(std::string_view name, Kind kind = Kind::Number) {
    using Type = std::invoke_result_t<decltype(kGet), Holder&>;
    return {name, kind, HolderOn<Holder>,
            [](Tracked& holder) -> PropertyValue {
                const Type value = (static_cast<Holder&>(holder).*kGet)();
                if constexpr (std::is_pointer_v<Type>) {
                    // Sprites travel in the pointer member and leave the number at 0.
                    return {0, value};
                } else {
                    // A bool becomes 0 or 1 here, and on the way back any number but 0 becomes
                    // true.
                    return {static_cast<float>(value)};
                }
            },
            [](Tracked& holder, PropertyValue value) {
                if constexpr (std::is_pointer_v<Type>) {
                    (static_cast<Holder&>(holder).*kSet)(value.sprite);
                } else {
                    (static_cast<Holder&>(holder).*kSet)(static_cast<Type>(value.number));
                }
            }};
}

// One member of a vector or a colour.
template <class Holder, auto kGet, auto kSet, auto kMember>
constexpr AnimatedProperty Part(std::string_view name, Kind kind = Kind::Number) {
    return {name, kind, HolderOn<Holder>,
            [](Tracked& holder) { return PropertyValue{(static_cast<Holder&>(holder).*kGet)().*kMember}; },
            [](Tracked& holder, PropertyValue value) {
                // The setter takes the whole value, so the other members are read first and
                // written back as they are: x = 3 on (1, 2) gives (3, 2).
                auto whole = (static_cast<Holder&>(holder).*kGet)();
                whole.*kMember = value.number;
                (static_cast<Holder&>(holder).*kSet)(whole);
            }};
}

template <class Holder, auto kMember>
constexpr AnimatedProperty Tint(std::string_view name) {
    return Part<Holder, &Holder::GetColor, &Holder::SetColor, kMember>(name);
}

// Of the rows with one name, the first whose holder an object has counts.
constexpr std::array kProperties{
    Part<UiRect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, &Vec2::x>("x", Kind::Offset),
    Part<Object, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::x>("x", Kind::Offset),
    Part<UiRect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, &Vec2::y>("y", Kind::Offset),
    Part<Object, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::y>("y", Kind::Offset),
    Whole<Object, &Object::LocalRotation, &Object::SetLocalRotation>("rotation", Kind::Offset),
    Part<Object, &Object::LocalScale, &Object::SetLocalScale, &Vec2::x>("scaleX", Kind::Factor),
    Part<Object, &Object::LocalScale, &Object::SetLocalScale, &Vec2::y>("scaleY", Kind::Factor),
    Whole<Object, &Object::IsActiveSelf, &Object::SetActive>("active", Kind::Switch),
    Tint<SpriteRenderer, &Color::r>("red"),
    Tint<Graphic, &Color::r>("red"),
    Tint<WorldText, &Color::r>("red"),
    Tint<SpriteRenderer, &Color::g>("green"),
    Tint<Graphic, &Color::g>("green"),
    Tint<WorldText, &Color::g>("green"),
    Tint<SpriteRenderer, &Color::b>("blue"),
    Tint<Graphic, &Color::b>("blue"),
    Tint<WorldText, &Color::b>("blue"),
    Whole<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha"),
    Tint<SpriteRenderer, &Color::a>("alpha"),
    Tint<Graphic, &Color::a>("alpha"),
    Tint<WorldText, &Color::a>("alpha"),
    Whole<SpriteRenderer, &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite>("sprite", Kind::Sprite),
    Whole<Image, &Image::GetSprite, &Image::SetSprite>("sprite", Kind::Sprite),
    Whole<Image, &Image::Fill, &Image::SetFill>("fill"),
    Whole<IkConstraint, &IkConstraint::Weight, &IkConstraint::SetWeight>("weight"),
};

}  // namespace

// The row returned is the first with that name, which need not suit the object: `x` gives the
// UiRect row even if the object has no UiRect. TargetOf makes the real choice.
const AnimatedProperty* PropertyNamed(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &AnimatedProperty::name);
    return found == kProperties.end() ? nullptr : &*found;
}

TrackTarget TargetOf(const ClipTrack& track, Object& root) {
    Object* object = track.path.Resolve(root);
    if (!object) return {};
    // Rows are compared by name, not by address, so that each row of that name gets its turn. For
    // `x`, an object with a UiRect moves by its anchored position, one without by its local
    // position.
    for (const AnimatedProperty& property : kProperties)
        if (Tracked* holder = property.name == track.property->name ? property.holderOn(*object) : nullptr)
            return {holder, &property};
    // Reached when the object exists but no row of that name found a holder; Fail does not return.
    track.path.source.Fail(object->Path() + " has nothing with a '" + std::string(track.property->name) + "'");
}

}  // namespace tumbleyard
