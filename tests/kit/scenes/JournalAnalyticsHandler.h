/*
 * Turns analytics calls into text entries in a journal passed in by the test, so that they can be
 * ordered against the loads and ad requests other doubles write there. A screen report keeps its
 * title; the remaining calls leave just their name, which is enough to make an unexpected one fail
 * a comparison.
 */
#pragma once
// An analytics handler that notes the screens reported to it.
#include <cstdint>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsHandler.h"
#include "tests/kit/scenes/Journal.h"

namespace scenes_test {

class JournalAnalyticsHandler : public Oskavel::Analytics::Api::IAnalyticsHandler {
 public:
  explicit JournalAnalyticsHandler(Journal& journal) : journal_(journal) {}

  void LogEvent(const std::optional<std::string>&, const std::optional<std::string>&, const std::optional<std::string>&,
                std::int64_t) override {
    journal_.push_back("LogEvent");
  }
  void LogException(const std::optional<std::string>&, bool) override { journal_.push_back("LogException"); }
  void LogScreen(const std::optional<std::string>& title) override {
    journal_.push_back("LogScreen " + title.value_or("<none>"));
  }
  void LogSocial(const std::optional<std::string>&, const std::optional<std::string>&,
                 const std::optional<std::string>&) override {
    journal_.push_back("LogSocial");
  }
  void StartSession() override { journal_.push_back("StartSession"); }
  void StopSession() override { journal_.push_back("StopSession"); }

 private:
  // Held by reference, so the journal must outlive this handler.
  Journal& journal_;
};

}  // namespace scenes_test
