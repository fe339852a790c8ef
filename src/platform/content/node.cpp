#include "platform/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace tumbleyard {
namespace {

[[noreturn]] void FailIn(const std::string& file, int line, std::string_view message) {
    throw ContentError(fmt::format("{}.yaml:{}: {}", file, line, message));
}

// Builds nodes straight from the parser's events, without yaml-cpp's own tree in between.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(const std::string& file) : _file(file), _root(Make(Node::Kind::Null, {})) {}

    Node::Pointer Root() const { return _root; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        auto node = Make(Node::Kind::Null, mark);
        // The parser marks a missing value at whatever follows it.
        if (!_open.empty() && _open.back().key) node->line = _open.back().key->line;
        Finish(node, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) FailIn(_file, mark.line + 1, "an alias cannot be inside its own anchor");
        Finish(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        auto node = Make(Node::Kind::Scalar, mark);
        node->text = text;
        Finish(node, anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::List, mark), anchor, nullptr});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::Map, mark), anchor, nullptr});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Open {
        std::shared_ptr<Node> node;
        YAML::anchor_t anchor;
        Node::Pointer key;
    };

    std::shared_ptr<Node> Make(Node::Kind kind, const YAML::Mark& mark) const {
        return std::make_shared<Node>(Node{.kind = kind, .file = &_file, .line = mark.line + 1});
    }
    void Close() {
        const Open closed = std::move(_open.back());
        _open.pop_back();
        Finish(closed.node, closed.anchor);
    }
    void Finish(Node::Pointer node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& outer = _open.back();
        if (outer.node->IsList()) {
            outer.node->items.push_back(std::move(node));
        } else if (!outer.key) {
            if (outer.node->Find(node->AsText())) node->Fail(fmt::format("'{}' is given twice", node->text));
            outer.key = std::move(node);
        } else {
            outer.node->entries.push_back({outer.key->text, std::move(node), outer.key->line});
            outer.key = nullptr;
        }
    }

    const std::string& _file;
    Node::Pointer _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node::Pointer> _anchors;
};

template <class Number>
std::optional<Number> ParseNumber(const Node& node) {
    const char* end = node.text.data() + node.text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(node.text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

std::string Summary(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Scalar: return fmt::format("'{}'", node.text);
        case Node::Kind::List: return fmt::format("a list of {}", node.items.size());
        case Node::Kind::Map: return "a map";
        case Node::Kind::Null: break;
    }
    return "nothing";
}

}  // namespace

Node::Pointer Node::Parse(const std::string& text, const std::string& file) {
    NodeBuilder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        FailIn(file, error.mark.line + 1, "not valid YAML: " + error.msg);
    }
    return builder.Root();
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpected("a text");
    return text;
}

bool Node::AsBool() const {
    if (text != "true" && text != "false") FailExpected("true or false");
    return text == "true";
}

int Node::AsInt() const {
    const auto number = ParseNumber<int>(*this);
    if (!number) FailExpected("a whole number");
    return *number;
}

float Node::AsFloat() const {
    const auto number = ParseNumber<float>(*this);
    if (!number || !std::isfinite(*number)) FailExpected("a number");
    return *number;
}

const std::vector<Node::Pointer>& Node::AsList() const {
    if (!IsList()) FailExpected("a list");
    return items;
}

const std::vector<Node::Pointer>& Node::AsList(size_t count) const {
    if (!IsList() || items.size() != count) FailExpected(fmt::format("a list of {}", count));
    return items;
}

const std::vector<Node::Entry>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpected("a map");
    return entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : AsMap())
        if (entry.key == key) return entry.value.get();
    return nullptr;
}

void Node::Fail(std::string_view message) const {
    FailIn(*file, line, message);
}

void Node::FailExpected(std::string_view expected) const {
    Fail(fmt::format("expected {}, found {}", expected, Summary(*this)));
}

void Node::FailAt(const Entry& entry, std::string_view message) {
    FailIn(*entry.value->file, entry.line, message);
}

}  // namespace tumbleyard
