#include "platform/content/variants.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/content.h"

namespace tumbleyard {
namespace {

using Editable = std::shared_ptr<Node>;

// A copy of the base's top level, or an empty node, that counts as written where the override is.
Editable Derive(const Node* base, const Node& over, Node::Kind kind) {
    auto derived = std::make_shared<Node>(base ? *base : Node{});
    derived->kind = kind;
    derived->file = over.file;
    derived->line = over.line;
    return derived;
}

bool Erase(Node& map, std::string_view key) {
    return std::erase_if(map.entries, [&](const Node::Entry& entry) { return entry.key == key; }) > 0;
}

void Put(Node& map, const Node::Entry& at, Node::Pointer value) {
    const auto existing = std::find_if(map.entries.begin(), map.entries.end(),
                                       [&](const Node::Entry& entry) { return entry.key == at.key; });
    (existing != map.entries.end() ? *existing : map.entries.emplace_back()) = {at.key, std::move(value), at.line};
}

// Maps merge key by key; anything else replaces the base.
Node::Pointer Merge(const Node* base, const Node::Pointer& over) {
    if (!base || !base->IsMap() || !over->IsMap()) return over;
    const Editable merged = Derive(base, *over, Node::Kind::Map);
    for (const Node::Entry& entry : over->entries) Put(*merged, entry, Merge(base->Find(entry.key), entry.value));
    return merged;
}

Node::Pointer MergeComponents(const Node* base, const Node& over) {
    const Editable merged = Derive(base, over, Node::Kind::Map);
    for (const Node::Entry& entry : over.AsMap()) {
        if (entry.value->text == "remove") {
            if (!Erase(*merged, entry.key)) Node::FailAt(entry, fmt::format("there is no {} to remove", entry.key));
        } else if (!entry.value->IsNull() || !merged->Find(entry.key)) {
            Put(*merged, entry, Merge(merged->Find(entry.key), entry.value));
        }
    }
    return merged;
}

class Expander {
public:
    explicit Expander(Content& content) : _content(content) {}

    Node::Pointer File(const Node::Pointer& file) {
        const Node* base = BaseOf(*file);
        if (!file->Find("asset") && !(base && base->Find("asset"))) return Overlay(base, *file);
        const auto own = std::make_shared<Node>(*file);
        Erase(*own, "from");
        return Merge(base, own);
    }

private:
    const Node* BaseOf(const Node& node) {
        const Node* from = node.Find("from");
        return from ? _content.Expanded(from->AsText(), from).get() : nullptr;
    }

    Editable Overlay(const Node* base, const Node& over) {
        const Editable result = Derive(base, over, Node::Kind::Map);
        Erase(*result, "abstract");
        for (const Node::Entry& entry : over.AsMap()) {
            const Node* inherited = result->Find(entry.key);
            if (entry.key == "from") {
                const Editable origins = Derive(inherited, *entry.value, Node::Kind::List);
                origins->items.push_back(entry.value);
                Put(*result, entry, origins);
            } else if (entry.key == "components") {
                Put(*result, entry, MergeComponents(inherited, *entry.value));
            } else if (entry.key == "children") {
                Put(*result, entry, MergeChildren(inherited, *entry.value));
            } else {
                Put(*result, entry, entry.value);
            }
        }
        return result;
    }

    Node::Pointer MergeChildren(const Node* base, const Node& over) {
        const Editable merged = Derive(base, over, Node::Kind::List);
        std::vector<Node::Pointer> added;
        for (const Node::Pointer& child : over.AsList()) {
            const Node* name = child->Find("name");
            if (name && OverrideChild(*merged, name->AsText(), *child)) continue;
            if (name && (name->text.find('/') != std::string::npos || child->Find("remove")))
                name->Fail(fmt::format("the base has no child '{}'", name->text));
            added.push_back(Overlay(BaseOf(*child), *child));
        }
        merged->items.insert(merged->items.end(), added.begin(), added.end());
        return merged;
    }

    // Changes, replaces (when it has a `from` of its own) or removes the inherited child at a path.
    bool OverrideChild(Node& children, std::string_view path, const Node& over) {
        const size_t slash = path.find('/');
        const auto child = std::find_if(children.items.begin(), children.items.end(), [&](const Node::Pointer& item) {
            const Node* name = item->Find("name");
            return name && name->text == path.substr(0, slash);
        });
        if (child == children.items.end()) return false;

        if (slash != std::string_view::npos) {
            const Node* inner = (*child)->Find("children");
            if (!inner) return false;
            const auto edited = std::make_shared<Node>(*inner);
            if (!OverrideChild(*edited, path.substr(slash + 1), over)) return false;
            const auto holder = std::make_shared<Node>(**child);
            Put(*holder, {"children", nullptr, edited->line}, edited);
            *child = holder;
        } else if (const Node* remove = over.Find("remove"); remove && remove->AsBool()) {
            children.items.erase(child);
        } else {
            const Node* replacement = BaseOf(over);
            const Editable result = Overlay(replacement ? replacement : child->get(), over);
            Put(*result, {"name", nullptr, over.line}, std::make_shared<Node>(*(*child)->Find("name")));
            *child = result;
        }
        return true;
    }

    Content& _content;
};

}  // namespace

Node::Pointer ExpandVariants(const Node::Pointer& file, Content& content) {
    return Expander(content).File(file);
}

}  // namespace tumbleyard
