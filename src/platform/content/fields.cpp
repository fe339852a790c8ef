/*
 * Loads and copies records by running their Describe with different kinds of Fields. Loading runs
 * it twice, first to collect the known keys and reject others, then to read the values. Copying
 * also takes two runs: one over the original notes the addresses of its fields, and one over the
 * copy fills its fields from them. The two are matched by position alone, so both must list the
 * same fields in the same order.
 */
#include "platform/content/fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace tumbleyard {
namespace {

class FieldReader final : public Fields {
public:
    FieldReader(const Node& node, LoadContext& context) : _node(node), _context(context) {}

    bool IsLoading() const override { return true; }
    // Tested at once, so it sees the values of fields listed earlier and the old values of later
    // ones.
    void Check(std::string_view key, bool holds, std::string_view rule) override {
        if (!holds) Break(_node, key, rule);
    }

private:
    void Visit(std::string_view key, void* value, const FieldType& type, bool required) override {
        const Node* given = _node.Find(key);
        // A required field given as null counts as missing. For an optional one, null goes on to
        // the type's read, which decides what it means.
        if (required && (!given || given->IsNull())) Break(_node, key, "is required");
        if (given) type.read(value, *given, _context);
    }
    void Defer(std::string_view key, std::function<bool()> holds, std::string_view rule) override {
        // Key and rule are views that may not last until the check runs, so they are copied. The
        // node is kept by reference and must outlive the check.
        _context.Defer([&node = _node, holds = std::move(holds), key = std::string(key), rule = std::string(rule)] {
            if (!holds()) Break(node, key, rule);
        });
    }
    [[noreturn]] static void Break(const Node& record, std::string_view key, std::string_view rule) {
        // A missing key has no node of its own, so the error then falls on the record.
        const Node* given = record.Find(key);
        (given ? *given : record).Fail(fmt::format("'{}' {}", key, rule));
    }

    const Node& _node;
    LoadContext& _context;
};

// Notes which fields a record has, and where.
class FieldLister final : public Fields {
public:
    FieldLister() { values.reserve(kUsualCount); }

    std::vector<void*> values;
    std::vector<std::string>* keys = nullptr;

private:
    static constexpr size_t kUsualCount = 24;

    void Visit(std::string_view key, void* value, const FieldType&, bool) override {
        values.push_back(value);
        if (keys) keys->emplace_back(key);
    }
};

class FieldCopier final : public Fields {
public:
    FieldCopier(const std::vector<void*>& originals, const CopyMap& copies) : _originals(originals), _copies(copies) {}

private:
    void Visit(std::string_view, void* value, const FieldType& type, bool) override {
        // If the copy lists more fields than the original, at() throws instead of reading past the
        // end.
        type.copy(value, _originals.at(_next++), _copies);
    }

    const std::vector<void*>& _originals;
    const CopyMap& _copies;
    size_t _next = 0;
};

// Runs before reading, so that a misspelt key is reported as such and not as a missing one.
void RejectUnknownKeys(Described target, const Node& node, std::string_view ownKey) {
    std::vector<std::string> known;
    FieldLister lister;
    lister.keys = &known;
    // No value has been read yet, so the keys a Describe lists must not depend on what the content
    // gives.
    target(lister);
    for (const Node::Entry& entry : node.AsMap()) {
        if (entry.key == ownKey || std::find(known.begin(), known.end(), entry.key) != known.end()) continue;
        Node::FailAt(entry, known.empty() ? fmt::format("unknown field '{}'; there are none", entry.key)
                                          : fmt::format("unknown field '{}'; expected one of: {}", entry.key,
                                                        fmt::join(known, ", ")));
    }
}

}  // namespace

void ReadRecord(Described target, const Node& node, LoadContext& context, std::string_view ownKey) {
    RejectUnknownKeys(target, node, ownKey);
    FieldReader reader(node, context);
    target(reader);
}

void CopyRecord(Described to, Described from, const CopyMap& copies) {
    FieldLister lister;
    from(lister);
    FieldCopier copier(lister.values, copies);
    to(copier);
}

}  // namespace tumbleyard
