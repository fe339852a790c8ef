#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

namespace tumbleyard {

// Finds sprites by id and keeps them for the whole run: `Use<SpriteLibrary>().Get("core/ui/coin")`.
class SpriteLibrary {
public:
    // The build leaves the images for a content folder beside it, in a folder of the same name ending in "-art".
    explicit SpriteLibrary(std::vector<std::string> contentFolders);

    // Reads only sizes, no pixels. Throws when the sprite is missing or its attributes are malformed.
    const Sprite& Get(std::string_view id);

private:
    std::vector<std::string> _contentFolders;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace tumbleyard
