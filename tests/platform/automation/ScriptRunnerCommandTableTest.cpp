#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/automation/ScriptRunner.h"

// The runner's command table and the command table in docs/automation.md are one list.
namespace {

// The code spans in the first cell of each row of the "## Commands" table, `\|` read as
// `|`: the documented usage lines, in the documented order.
std::vector<std::string> DocumentedUsage(std::istream& doc) {
  std::vector<std::string> usage;
  bool inSection = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.rfind("## ", 0) == 0) {
      inSection = line == "## Commands";
      continue;
    }
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    std::string cell;
    for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
      cell += line[i];
    }
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
      const std::size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      usage.push_back(cell.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return usage;
}

TEST(ScriptRunnerCommandTable, TheDocsTableListsEveryFormWithTheRunnersUsage) {
  // docs/ sits beside the source tree's assets folder, which the engine reads by default.
  const auto docs = std::filesystem::path(SLEEPOVER_SOURCE_DIR) / "docs" / "automation.md";
  std::ifstream in(docs);
  ASSERT_TRUE(in) << docs;
  std::vector<std::string> runner;
  for (const auto& form : platform::ScriptRunner::CommandForms()) runner.emplace_back(form.usage);
  const std::vector<std::string> documented = DocumentedUsage(in);
  auto missing = [](const std::vector<std::string>& from, const std::vector<std::string>& other, const char* side) {
    std::string lines;
    for (const auto& u : from)
      if (std::find(other.begin(), other.end(), u) == other.end())
        lines += std::string("\n  only in the ") + side + ": " + u;
    return lines;
  };
  const std::string differences = missing(runner, documented, "runner") + missing(documented, runner, "docs");
  EXPECT_EQ(documented, runner) << (differences.empty() ? "\n  the same forms in another order" : differences);
}

TEST(ScriptRunnerCommandTable, EachUsageStartsWithTheWordsThatPickIt) {
  for (const auto& form : platform::ScriptRunner::CommandForms()) {
    const std::string name(form.name), usage(form.usage);
    EXPECT_TRUE(usage == name || usage.rfind(name + " ", 0) == 0) << name << " / " << usage;
  }
}

}  // namespace
