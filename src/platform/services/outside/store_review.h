#pragma once

#include <memory>
#include <string>

namespace tumbleyard {

// One request to the store, which may take many frames.
struct ReviewStep {
    bool isDone = false;
    // The name of what went wrong; empty when nothing did.
    std::string error;
    // What RequestInfo found, for Launch.
    std::string info;
};

// The store's in-app review flow. Whether the player sees a dialog is the store's decision.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<const ReviewStep> RequestInfo() = 0;
    virtual std::shared_ptr<const ReviewStep> Launch(const std::string& info) = 0;
};

}  // namespace tumbleyard
