#pragma once

#include <string>

#include "platform/scene/ref.h"

namespace tumbleyard {

class Fields;

// Data that content authors and that all its users share for the whole run. A field holds one by Ref.
//
// Content writes the id of a file that starts with `asset: ClassName`, or the fields themselves in place of the id.
class DataAsset : public Tracked {
public:
    virtual void Describe(Fields&) {}

    // The id of its file; empty for an asset written in place or made by code.
    const std::string& AssetId() const { return _assetId; }
    std::string Whereabouts() const override { return _assetId; }

private:
    friend class Content;
    std::string _assetId;
};

}  // namespace tumbleyard
