/*
 * Keeps diagnostic lines in one process-wide store behind one mutex, which each public method
 * takes before touching the shared state. Marks count all lines ever written, so they stay usable
 * when old lines are dropped.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

std::mutex& Log::Mutex() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& Log::Store() {
  static std::vector<std::string> lines;
  return lines;
}

std::size_t& Log::Dropped() {
  static std::size_t dropped = 0;
  return dropped;
}

bool& Log::Echo() {
  static bool echo = true;
  return echo;
}

void Log::Write(const std::string& line) {
  std::lock_guard<std::mutex> lock(Mutex());
  // Keep memory bounded in long runs: the oldest half goes when the store is large.
  auto& lines = Store();
  // At 200000 lines the oldest 100000 go at once, so the costly shift of the rest is rare.
  if (lines.size() >= 200000) {
    lines.erase(lines.begin(), lines.begin() + 100000);
    Dropped() += 100000;
  }
  lines.push_back(line);
  if (Echo()) std::fprintf(stderr, "%s\n", line.c_str());
}

std::vector<std::string> Log::Lines() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Store();
}

std::size_t Log::Mark() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Dropped() + Store().size();
}

std::vector<std::string> Log::LinesSince(std::size_t mark) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& lines = Store();
  // Turns a running count into an index. With 100000 dropped, mark 100003 gives index 3; a mark
  // older than the store gives 0.
  std::size_t from = mark > Dropped() ? mark - Dropped() : 0;
  if (from >= lines.size()) return {};
  return {lines.begin() + static_cast<long>(from), lines.end()};
}

bool Log::Contains(const std::string& text) {
  std::lock_guard<std::mutex> lock(Mutex());
  for (const auto& l : Store())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard<std::mutex> lock(Mutex());
  // Cleared lines count as dropped, so marks taken earlier still point to the right place.
  Dropped() += Store().size();
  Store().clear();
}

void Log::SetEcho(bool echo) {
  std::lock_guard<std::mutex> lock(Mutex());
  Echo() = echo;
}

}  // namespace platform
