#pragma once

#include "platform/services/local/event_journal.h"
#include "platform/services/outside/analytics.h"
#include "platform/services/outside/store_review.h"

namespace tumbleyard {

// Analytics that only writes to the journal.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(const EventJournal& journal) : _journal(journal) {}
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    const EventJournal& _journal;
};

// Attribution that only writes to the journal.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(const EventJournal& journal) : _journal(journal) {}
    void Connect(std::string_view appKey, AppStore store) override;
    void SendEvent(std::string_view name) override;

private:
    const EventJournal& _journal;
};

// A store that notes each step in the journal and never shows a dialog.
class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(const EventJournal& journal) : _journal(journal) {}
    std::shared_ptr<const ReviewStep> RequestInfo() override { return Note("request"); }
    std::shared_ptr<const ReviewStep> Launch(const std::string&) override { return Note("launch"); }

private:
    std::shared_ptr<const ReviewStep> Note(std::string_view step) const;

    const EventJournal& _journal;
};

}  // namespace tumbleyard
