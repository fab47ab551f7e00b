/*
 * Turns each analytics call into one line of text, the method name followed by its arguments in
 * order, and appends it to a list shared by all instances. Tests compare these lines as whole
 * strings, so changing a word or a space here breaks them.
 */
#pragma once
// An analytics service that notes every report in the kit journal.
#include <cstdint>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsService.h"
#include "tests/kit/common/KitJournal.h"

namespace kit_test {

class JournalAnalyticsService : public Oskavel::Analytics::Api::IAnalyticsService {
 public:
  void LogEvent(const std::optional<std::string>& category, const std::optional<std::string>& action,
                const std::optional<std::string>& label, std::int64_t value) override {
    Note("LogEvent " + Text(category) + " " + Text(action) + " " + Text(label) + " " + std::to_string(value));
  }
  void LogException(const std::optional<std::string>& description, bool isFatal) override {
    Note("LogException " + Text(description) + (isFatal ? " fatal" : " not fatal"));
  }
  void LogScreen(const std::optional<std::string>& title) override { Note("LogScreen " + Text(title)); }
  void LogSocial(const std::optional<std::string>& network, const std::optional<std::string>& action,
                 const std::optional<std::string>& target) override {
    Note("LogSocial " + Text(network) + " " + Text(action) + " " + Text(target));
  }
  void StartSession() override { Note("StartSession"); }
  void StopSession() override { Note("StopSession"); }

 private:
  static std::string Text(const std::optional<std::string>& s) { return s.value_or("<none>"); }
  // Nothing is cleared here, so the list grows until a test empties it.
  static void Note(const std::string& call) { KitJournal().push_back(call); }
};

}  // namespace kit_test
