/*
 * Finds an SVG by id in the content folders, reads its shape from the root tag and pairs it with
 * the measured size of its PNG. SvgRoot keeps only the text of that tag and picks attributes out
 * of it by search, without a full XML parser. The finished sprite goes into a map, which answers
 * later calls for the same id.
 */
#include "platform/render/sprite_library.h"

#include <fmt/core.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/render/png_file.h"

namespace tumbleyard {
namespace {

// The opening tag of an SVG file's root element.
class SvgRoot {
public:
    SvgRoot(std::istream& stream, std::string file) : _file(std::move(file)) {
        while (std::getline(stream, _tag, '>') && _tag.find("<svg") == std::string::npos) continue;
    }

    Sprite::Shape ReadShape() const {
        Sprite::Shape shape;
        Border& border = shape.border;
        Read("width", {&shape.pixelSize.x});
        Read("height", {&shape.pixelSize.y});
        Read("data-pixels-per-unit", {&shape.pixelsPerUnit});
        Read("data-pivot", {&shape.pivot.x, &shape.pivot.y});
        Read("data-border", {&border.left, &border.bottom, &border.right, &border.top});
        if (shape.pixelSize.x <= 0 || shape.pixelSize.y <= 0 || shape.pixelsPerUnit <= 0) {
            Fail("width, height and data-pixels-per-unit must be above 0");
        }
        if (border.left < 0 || border.bottom < 0 || border.right < 0 || border.top < 0 ||
            border.left + border.right > shape.pixelSize.x || border.bottom + border.top > shape.pixelSize.y) {
            Fail("data-border does not fit inside the picture");
        }
        return shape;
    }

private:
    // Leaves the targets alone when the attribute is absent.
    void Read(const std::string& attribute, std::initializer_list<float*> targets) const {
        const std::string opening = attribute + "=";
        // A match counts only after a space or line break, so "width=" is not taken from inside
        // "stroke-width=". Starting at 1 ensures that there is a character before it to test.
        std::size_t at = _tag.find(opening, 1);
        while (at != std::string::npos && _tag[at - 1] > ' ') at = _tag.find(opening, at + 1);
        if (at == std::string::npos) return;

        // Skips the opening quote. The value then runs to the next quote of the same kind, single
        // or double.
        const std::size_t begin = at + opening.size() + 1;
        const std::string text =
            begin < _tag.size() ? _tag.substr(begin, _tag.find(_tag[begin - 1], begin) - begin) : "";
        std::istringstream numbers(text);
        for (float* target : targets) numbers >> *target;
        std::string rest;
        // Too few numbers fail, and so does a following word other than px: "64" and "64 px" pass,
        // "64 pt" does not.
        if (!numbers || (numbers >> rest && rest != "px")) {
            Fail(fmt::format("expected {} number(s) in {}, found \"{}\"", targets.size(), attribute, text));
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw std::runtime_error(_file + ": " + problem); }

    std::string _file;
    std::string _tag;
};

}  // namespace

SpriteLibrary::SpriteLibrary(std::vector<std::string> contentFolders) : _contentFolders(std::move(contentFolders)) {}

const Sprite& SpriteLibrary::Get(std::string_view id) {
    if (const auto known = _sprites.find(id); known != _sprites.end()) return *known->second;

    // The first folder that has the drawing wins. A malformed drawing there throws instead of
    // letting a later folder stand in.
    for (const std::string& folder : _contentFolders) {
        std::ifstream drawing(fmt::format("{}/{}.svg", folder, id));
        if (!drawing) continue;
        const Sprite::Shape shape = SvgRoot(drawing, fmt::format("{}.svg", id)).ReadShape();
        const std::string image = fmt::format("{}-art/{}.png", folder, id);
        const PixelRect size = PngFile::Measure(image);
        auto sprite = std::make_unique<Sprite>(std::string(id), shape, image, size.width, size.height);
        // Stored only once everything has been read, so a failed call leaves no entry behind. The
        // sprite lives on the heap and its address stays the same as the map grows, which the
        // pointers held by components rely on.
        return *_sprites.emplace(id, std::move(sprite)).first->second;
    }
    throw std::runtime_error(fmt::format("there is no sprite \"{}\"", id));
}

}  // namespace tumbleyard
