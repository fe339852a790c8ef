#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tumbleyard {

// A fault in a content file. Its message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A value of a YAML file that knows where it was written. Every accessor throws a ContentError that says what was
// expected and what was found.
struct Node {
    enum class Kind { Null, Scalar, List, Map };
    using Pointer = std::shared_ptr<const Node>;
    struct Entry {
        std::string key;
        Pointer value;
        int line;
    };

    // `file` is the content id; it must outlive the nodes.
    static Pointer Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::vector<Pointer>& AsList() const;
    // A list of exactly this many items.
    const std::vector<Pointer>& AsList(size_t count) const;
    // Nothing at all counts as an empty map.
    const std::vector<Entry>& AsMap() const;
    // Null when the map has no such key.
    const Node* Find(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpected(std::string_view expected) const;
    [[noreturn]] static void FailAt(const Entry& entry, std::string_view message);

    Kind kind = Kind::Null;
    const std::string* file = nullptr;
    int line = 0;
    std::string text;
    std::vector<Pointer> items;
    std::vector<Entry> entries;
};

}  // namespace tumbleyard
