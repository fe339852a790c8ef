/*
 * Implements analytics, attribution and store review by noting calls in a shared journal, each
 * under its own service name.
 */
#include "platform/services/local/journal_services.h"

#include "platform/base/enum_names.h"

namespace tumbleyard {

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    _journal.Append("analytics", name, parameters);
}

void LocalAttribution::Connect(std::string_view appKey, AppStore store) {
    _journal.Append("attribution", "connect", {{"key", std::string(appKey)}, {"store", std::string(NameOf(store))}});
}

void LocalAttribution::SendEvent(std::string_view name) {
    _journal.Append("attribution", name);
}

std::shared_ptr<const ReviewStep> LocalStoreReview::Note(std::string_view step) const {
    _journal.Append("review", step);
    // Returned already done, so code that watches the step has nothing to wait for.
    return std::make_shared<ReviewStep>(ReviewStep{.isDone = true});
}

}  // namespace tumbleyard
