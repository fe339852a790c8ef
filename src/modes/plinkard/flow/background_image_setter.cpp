/*
 * Shows the sprite that belongs to a type of background, from a lookup that Initialize builds and
 * SetImageByType reads.
 */
#include "modes/plinkard/flow/background_image_setter.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/image.h"

namespace tumbleyard::Plinkard {

void BackgroundImageMap::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("sprite", Sprite);
}

void BackgroundImageSetter::Describe(Fields& fields) {
    fields.Required("imageMapping", _imageMapping);
}

void BackgroundImageSetter::Initialize() {
    _image = GetObject().Get<Image>();
    // If two rows name the same type, the later one wins.
    for (const BackgroundImageMap& row : _imageMapping) _imageDictionary[row.Type] = row.Sprite;
}

void BackgroundImageSetter::SetImageByType(BackgroundType type) {
    const auto found = _imageDictionary.find(type);
    // A type without a row throws, so the previous level's picture is not left up unnoticed.
    if (found == _imageDictionary.end())
        throw std::logic_error("There is no background for " + std::string(NameOf(type)));
    _image->SetSprite(found->second);
}

}  // namespace tumbleyard::Plinkard
