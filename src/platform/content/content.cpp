/*
 * Finds YAML documents by id in a list of folders and turns them into templates, data assets and
 * settings. Open parses a document once and keeps it, Expanded resolves its variants once, and
 * TemplateFile::Root and Asset build from the expanded form. References may lead in a circle, so
 * both record their result before running deferred work and withdraw it if that throws.
 */
#include "platform/content/content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/fields.h"
#include "platform/content/tree_builder.h"
#include "platform/content/variants.h"

namespace tumbleyard {
namespace {

const std::string kProjectFile = "project";

bool IsAbstract(const Node& file) {
    const Node* abstract = file.Find("abstract");
    return abstract && abstract->AsBool();
}

}  // namespace

struct Content::Document {
    std::string id;
    Node::Pointer written;
    Node::Pointer expanded;
    // True while ExpandVariants works on this document; meeting it again in that time means that
    // it includes itself, directly or through others.
    bool expanding = false;
    // Null until Asset begins to read it, and again after a failed read.
    DataAsset* asset = nullptr;
};

const Object& TemplateFile::Root() {
    if (_root) return *_root;
    const Node& file = *_content.Expanded(_id);
    if (file.Find("asset")) file.Fail("expected a template, found a data asset");
    if (IsAbstract(file)) file.Fail("an abstract template can only be used with 'from'");
    TreeBuilder builder(_content.GetWorld());
    // Known before the deferred checks, which may lead back here.
    _root = &builder.Build(file);
    try {
        builder.RunDeferred();
    } catch (...) {
        // The next call must not find a template whose checks failed; it builds a new one.
        _root = nullptr;
        throw;
    }
    return *_root;
}

Content::Content(World& world, std::vector<std::string> folders) : _world(world), _folders(std::move(folders)) {}

Content::~Content() = default;

// The first folder that has the file wins, so earlier folders override later ones. Empty when none
// has it.
std::string Content::PathOf(const std::string& id) const {
    for (const std::string& folder : _folders) {
        std::string path = fmt::format("{}/{}.yaml", folder, id);
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return {};
}

bool Content::Exists(const std::string& id) const {
    return _documents.contains(id) || !PathOf(id).empty();
}

// Open looks among the documents before it turns to the folders, so a text defined in time takes
// the place of a file with the same id.
void Content::Define(const std::string& id, const std::string& yaml) {
    // Replacing a document would destroy the one that references from Open still point to.
    if (_documents.contains(id)) throw std::logic_error(id + " has been read already");
    auto document = std::make_unique<Document>(Document{.id = id});
    // Parsed before it is stored, so a text that makes Parse throw leaves no entry behind.
    document->written = Node::Parse(yaml, document->id);
    _documents[id] = std::move(document);
}

Content::Document& Content::Open(const std::string& id, const Node* wantedAt) {
    if (!_documents.contains(id)) {
        std::ifstream file(PathOf(id));
        // An empty path fails to open just as a missing file does. When a node asked for the
        // document, the error is reported there.
        if (!file && wantedAt) wantedAt->Fail(fmt::format("there is no file '{}'", id));
        if (!file) throw ContentError(id + ".yaml: there is no such file");
        std::ostringstream text;
        text << file.rdbuf();
        Define(id, text.str());
    }
    return *_documents.at(id);
}

const Node::Pointer& Content::Expanded(const std::string& id, const Node* wantedAt) {
    Document& document = Open(id, wantedAt);
    if (document.expanded) return document.expanded;
    // If a is built from b and b from a, expanding a comes back to a while its flag is set;
    // without this test the recursion would not end.
    if (document.expanding) (wantedAt ? wantedAt : document.written.get())->Fail(id + " includes itself");
    document.expanding = true;
    try {
        document.expanded = ExpandVariants(document.written, *this);
    } catch (...) {
        // Reset so that a later attempt meets the real error again, not a false report of a
        // circle.
        document.expanding = false;
        throw;
    }
    return document.expanded;
}

TemplateFile& Content::File(const std::string& id) {
    // Makes the entry at the first request and returns the same one after that; the document is
    // read only when Root is called.
    return _templates.try_emplace(id, *this, id).first->second;
}

DataAsset& Content::Asset(const std::string& id) {
    Document& document = Open(id, nullptr);
    // This may be an asset whose fields are still being read further up the call chain, which is
    // what ends a circle of references.
    if (document.asset) return *document.asset;
    const Node& file = *Expanded(id);
    const Node* className = file.Find("asset");
    if (!className) file.Fail("expected a data asset, which starts with 'asset: ClassName'");

    // Known before its fields are read, as they may lead back here.
    DataAsset& asset = *_assets.emplace_back(_types.AssetNamed(className->AsText(), *className)());
    asset._assetId = id;
    document.asset = &asset;
    try {
        LoadContext context(_world);
        ReadRecord(asset, file, context, "asset");
        context.RunDeferred();
    } catch (...) {
        // The next call makes a new asset. The failed one stays in _assets, where references taken
        // during the read can still reach it.
        document.asset = nullptr;
        throw;
    }
    return asset;
}

// Makes a new asset on each call and gives it no id. Deferred work is left in the caller's
// context, which has to run it.
DataAsset& Content::AssetInPlace(const Node& node, LoadContext& context, AssetFactory fallback) {
    const Node* className = node.Find("asset");
    // A class named in the node goes before the fallback, which may be null.
    const AssetFactory create = className ? _types.AssetNamed(className->AsText(), *className) : fallback;
    if (!create) node.Fail("say which class this is, with 'asset: ClassName'");
    DataAsset& asset = *_assets.emplace_back(create());
    ReadRecord(asset, node, context, "asset");
    return asset;
}

const Node* Content::Settings(std::string_view section) {
    // Uses the document as written, so variants are not expanded in the project file.
    return Exists(kProjectFile) ? Open(kProjectFile, nullptr).written->Find(section) : nullptr;
}

void Content::ReadSettings(std::string_view section, Described settings) {
    const Node* node = Settings(section);
    // Without the section, the settings keep the values they came with.
    if (!node) return;
    LoadContext context(_world);
    ReadRecord(settings, *node, context);
    context.RunDeferred();
}

std::vector<std::string> Content::ListAll() const {
    // The set lists an id once even when several folders have it, and sorts the result.
    std::set<std::string> ids;
    for (const std::string& folder : _folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".yaml")
                ids.insert(entry.path().lexically_relative(folder).replace_extension().string());
    ids.erase(kProjectFile);
    return {ids.begin(), ids.end()};
}

// Loads a document according to its kind. An abstract template is only expanded, because Root
// would refuse it.
void Content::Check(const std::string& id) {
    const Node& file = *Expanded(id);
    if (file.Find("asset")) {
        Asset(id);
    } else if (!IsAbstract(file)) {
        File(id).Root();
    }
    while (!_postponed.empty()) {
        // Taken off the list before it runs, so a check that postpones another one does not
        // disturb it; the loop also runs those added meanwhile.
        const auto check = std::move(_postponed.back());
        _postponed.pop_back();
        check();
    }
}

void Content::FailNotA(const std::string& id, std::string_view typeName) {
    throw ContentError(fmt::format("{}.yaml: expected a {}", id, ShortName(typeName)));
}

}  // namespace tumbleyard
