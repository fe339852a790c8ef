#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/content/template.h"
#include "platform/content/type_registry.h"

namespace tumbleyard {

class Described;
class LoadContext;

// The library of YAML files: templates, scenes and data assets, each read once. An id is a file's path below a content
// folder, without ".yaml". Whatever is wrong with a file is thrown as a ContentError.
class Content {
public:
    // A file is taken from the first of the folders that has it.
    Content(World& world, std::vector<std::string> folders);
    ~Content();

    World& GetWorld() const { return _world; }
    TypeRegistry& Types() { return _types; }
    const std::vector<std::string>& Folders() const { return _folders; }
    bool Exists(const std::string& id) const;
    // Adds a file from memory, as tests do.
    void Define(const std::string& id, const std::string& yaml);

    template <class T = Object>
    Template<T> GetTemplate(const std::string& id) {
        return Template<T>(&File(id));
    }
    template <class T>
    T& GetAsset(const std::string& id) {
        T* asset = dynamic_cast<T*>(&Asset(id));
        if (!asset) FailNotA(id, kTypeName<T>);
        return *asset;
    }
    // Reads a system's section of project.yaml into a record with a Describe. The section may be missing.
    void ReadSettings(std::string_view section, Described settings);
    // Null when the section is missing.
    const Node* Settings(std::string_view section);

    // The ids of all files, sorted.
    std::vector<std::string> ListAll() const;
    // Loads one file of any kind, and what it refers to.
    void Check(const std::string& id);

    // For the loaders.
    TemplateFile& File(const std::string& id);
    DataAsset& Asset(const std::string& id);
    DataAsset& AssetInPlace(const Node& node, LoadContext& context, AssetFactory fallback);
    // The file with every `from` in it replaced by what it names.
    const Node::Pointer& Expanded(const std::string& id, const Node* wantedAt = nullptr);
    // A check that would load another template, and is therefore left to Check.
    void Postpone(std::function<void()> check) { _postponed.push_back(std::move(check)); }

private:
    struct Document;

    [[noreturn]] static void FailNotA(const std::string& id, std::string_view typeName);
    std::string PathOf(const std::string& id) const;
    Document& Open(const std::string& id, const Node* wantedAt);

    World& _world;
    std::vector<std::string> _folders;
    TypeRegistry _types;
    std::map<std::string, std::unique_ptr<Document>> _documents;
    std::map<std::string, TemplateFile> _templates;
    std::vector<std::unique_ptr<DataAsset>> _assets;
    std::vector<std::function<void()>> _postponed;
};

}  // namespace tumbleyard
