/*
 * Turns nodes into the basic field types, and looks up the assets and templates that fields name.
 * The FieldCodec templates call these functions, which either fill in the value or fail on the
 * node at hand, so that an error leads to the place in the content. Assets and templates come from
 * the Content of the context's world, which owns them; the functions return references to them.
 */
#include <fmt/format.h>

#include <cctype>

#include "platform/base/hex_color.h"
#include "platform/content/content.h"
#include "platform/content/fields.h"

namespace tumbleyard::detail {
namespace {

// Makes spellings comparable: `top-left`, `TOP_LEFT` and `TopLeft` all become `topleft`.
std::string Folded(std::string_view name) {
    std::string folded;
    // The letters are unsigned because tolower is undefined for negative values, which a plain
    // char may hold.
    for (const unsigned char letter : name)
        if (letter != '-' && letter != '_') folded += static_cast<char>(std::tolower(letter));
    return folded;
}

}  // namespace

void ReadValue(bool& value, const Node& node, LoadContext&) {
    value = node.AsBool();
}

void ReadValue(int& value, const Node& node, LoadContext&) {
    value = node.AsInt();
}

void ReadValue(float& value, const Node& node, LoadContext&) {
    value = node.AsFloat();
}

void ReadValue(std::string& value, const Node& node, LoadContext&) {
    value = node.AsText();
}

void ReadValue(Vec2& value, const Node& node, LoadContext&) {
    value = node.IsScalar() ? Vec2(node.AsFloat()) : Vec2(node.AsList(2)[0]->AsFloat(), node.AsList(2)[1]->AsFloat());
}

void ReadValue(Vec3& value, const Node& node, LoadContext&) {
    if (node.IsScalar()) {
        value = Vec3(node.AsFloat());
        return;
    }
    // Two numbers leave z at 0, so [3, 4] becomes (3, 4, 0).
    if (node.items.size() != 2 && node.items.size() != 3) node.FailExpected("a list of 2 or 3");
    value = {node.items[0]->AsFloat(), node.items[1]->AsFloat(), node.items.size() == 3 ? node.items[2]->AsFloat() : 0};
}

void ReadValue(Color& value, const Node& node, LoadContext&) {
    const auto& items = node.items;
    // Without a fourth number the last component is 1: [1, 0.5, 0] becomes (1, 0.5, 0, 1). A node
    // with any other number of items is tried as hex text.
    if (items.size() == 3 || items.size() == 4) {
        value = {items[0]->AsFloat(), items[1]->AsFloat(), items[2]->AsFloat(),
                 items.size() == 4 ? items[3]->AsFloat() : 1};
    } else if (const auto color = ParseHexColor(node.text)) {
        value = *color;
    } else {
        node.FailExpected("a colour such as \"#ff8800\" (in quotes) or [1, 0.5, 0]");
    }
}

void ReadValue(Rect& value, const Node& node, LoadContext&) {
    const auto& sides = node.AsList(4);
    value = {{sides[0]->AsFloat(), sides[1]->AsFloat()}, {sides[2]->AsFloat(), sides[3]->AsFloat()}};
}

void ReadValue(Layer& value, const Node& node, LoadContext& context) {
    const auto layer = context.GetWorld().Layers().Find(node.AsText());
    if (!layer) node.FailExpected("a layer named in project.yaml");
    value.index = *layer;
}

void ReadValue(LayerMask& value, const Node& node, LoadContext& context) {
    // The word `all` is handled first because it is not a list. An empty list gives an empty mask,
    // and a layer named twice changes nothing.
    value = node.text == "all" ? LayerMask::All() : LayerMask{};
    if (node.text == "all") return;
    for (const Node::Pointer& name : node.AsList()) {
        Layer layer;
        ReadValue(layer, *name, context);
        value = value | LayerMask::Of({layer});
    }
}

int ReadEnum(std::span<const EnumEntry> entries, const Node& node) {
    const std::string wanted = Folded(node.text);
    std::vector<std::string_view> names;
    for (const EnumEntry& entry : entries) {
        // Entries without a name can be neither chosen nor suggested in the error.
        if (entry.name.empty()) continue;
        if (Folded(entry.name) == wanted) return entry.value;
        names.push_back(entry.name);
    }
    node.FailExpected(fmt::format("one of {}", fmt::join(names, ", ")));
}

DataAsset& ReadAsset(const Node& node, LoadContext& context, AssetFactory create) {
    Content& content = context.GetWorld().Get<Content>();
    if (node.IsMap()) return content.AssetInPlace(node, context, create);
    // Tested here so that a wrong id is reported at the field that names it.
    if (!content.Exists(node.AsText())) node.Fail(fmt::format("there is no data asset '{}'", node.text));
    return content.Asset(node.text);
}

TemplateFile& ReadTemplate(const Node& node, LoadContext& context, std::string_view rootType,
                           bool (*fits)(const Object&)) {
    Content& content = context.GetWorld().Get<Content>();
    if (!content.Exists(node.AsText())) node.Fail(fmt::format("there is no template '{}'", node.text));
    TemplateFile& file = content.File(node.text);
    // Asking for the root would load the other template, so its type is checked later. The check
    // keeps references to the node and the file and a view of the type name, all of which must
    // still exist when it runs.
    content.Postpone([&node, &file, rootType, fits] {
        if (!fits(file.Root())) FailNotA(node, rootType);
    });
    return file;
}

void FailNotA(const Node& node, std::string_view typeName) {
    node.Fail(fmt::format("expected a {} at '{}', found none", ShortName(typeName), node.text));
}

}  // namespace tumbleyard::detail
