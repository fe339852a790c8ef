#pragma once

#include <string>
#include <type_traits>

#include "platform/scene/object.h"

namespace tumbleyard {

class Content;

// A template file in the content library, which is read when it is first needed.
class TemplateFile {
public:
    TemplateFile(Content& content, std::string id) : _content(content), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    // Throws a ContentError when the file is broken.
    const Object& Root();

private:
    Content& _content;
    std::string _id;
    const Object* _root = nullptr;
};

// A tree of objects to make copies of, whose root carries a T. Content writes the id of its file.
template <class T = Object>
class Template {
public:
    Template() = default;
    explicit Template(TemplateFile* file) : _file(file) {}
    template <class Other>
    requires std::is_same_v<T, Object> || std::is_convertible_v<Other*, T*> Template(const Template<Other>& other)
        : _file(other.File()) {}

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const Template&) const = default;
    TemplateFile* File() const { return _file; }

    // The tree as authored. It never wakes, so only its described fields mean anything.
    const Object& Root() const {
        if (!_file) ThrowMissingReference(kTypeName<Template>);
        return _file->Root();
    }
    const T& operator*() const { return PartOf(Root()); }
    const T* operator->() const { return &**this; }

    template <class Root>
    static auto& PartOf(Root& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.template Get<T>();
        }
    }

private:
    TemplateFile* _file = nullptr;
};

}  // namespace tumbleyard
