/*
 * Shows bullets as a row of icons whose sprites change between full and empty. Spent icons stay in
 * place, so an index keeps meaning the same icon until the row is rebuilt.
 */
#include "modes/plinkard/shooter/bullet_plack.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/image.h"

namespace tumbleyard::Plinkard {

void BulletPlack::Describe(Fields& fields) {
    fields.Required("fullBulletSprite", _fullBulletSprite);
    fields.Required("emptyBulletSprite", _emptyBulletSprite);
    fields.Required("plack", _plack);
    fields.Required("bulletImagePrefab", _bulletImagePrefab);
}

void BulletPlack::SetUpPlack(int count) {
    // An unchanged count keeps the existing icons, which are only made full again below.
    if (std::ssize(_bullets) != count) {
        // The exchange empties the list before the icons are destroyed.
        for (Image* icon : std::exchange(_bullets, {})) icon->GetObject().DestroyNow();
        for (int i = 0; i < count; ++i)
            _bullets.push_back(GetWorld().Instantiate(_bulletImagePrefab, {.parent = &_plack->GetObject()}));
    }
    for (Image* icon : _bullets) icon->SetSprite(_fullBulletSprite);
}

void BulletPlack::HideBullet(int index) {
    if (index >= 0 && index < std::ssize(_bullets)) _bullets[index]->SetSprite(_emptyBulletSprite);
}

}  // namespace tumbleyard::Plinkard
